#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <optional>

// The user names and passwords the client keeps per host: the service account, the host web
// interface account and the host shutdown account, plus the one combined record of earlier
// versions. Entries live in memory for the run; on request they are also written as one
// encrypted record file per host and purpose, under a key derived from the local encryption
// password (without it nothing is read from or written to disk). The password itself and
// the service's bearer tokens are remembered only in the desktop's Secret Service.
//
// Every operation is static, thread-safe (one mutex guards the tables and the password;
// file and cipher work runs outside it on a copy) and reports failure by its result.
class SecureStore
{
public:
    enum CredentialDomain
    {
        APIAuth = 0,        // service account
        SunshineAuth = 1,   // host web-interface account
        ShutdownAuth = 2,   // host shutdown account
        LegacyCombined = 3, // the single record per host of earlier versions
    };

    struct Credentials
    {
        QString username;
        QString password;
        bool isValid() const { return !username.isEmpty() && !password.isEmpty(); }
    };

    enum EntryState
    {
        Missing = 0,
        Valid = 1,
        Cleared = 2,
        // A record of ours that the held password does not open (another password wrote
        // it, or it was damaged): it is not there for this run, and nothing older stands in.
        Unavailable = 3,
    };

    struct EntryResult
    {
        EntryState state = Missing;
        Credentials creds; // empty unless Valid
    };

    // True: persisting always needs the local encryption password.
    static bool needEncryptionPasswordForPersistence();
    static bool hasEncryptionPassword();
    // False for an empty password, which leaves the held one in place.
    static bool setEncryptionPassword(const QString& password);

    // The entry of the domain alone: no fall-back, no log line.
    static EntryResult lookupCredentials(const QString& hostUuid, CredentialDomain domain);

    // The first Valid entry of the domains in the given order, each looked up alone. The
    // credential chains of the host flows put LegacyCombined last.
    static std::optional<Credentials> firstValidCredentials(const QString& hostUuid,
                                                            std::initializer_list<CredentialDomain> order);
    // The account a host shutdown sends: shutdown, then web interface, then the legacy record.
    static std::optional<Credentials> hostShutdownCredentials(const QString& hostUuid)
    {
        return firstValidCredentials(hostUuid, { ShutdownAuth, SunshineAuth, LegacyCombined });
    }
    // The account the VM transitions send: web interface, then shutdown, then the legacy record.
    static std::optional<Credentials> vmTransitionCredentials(const QString& hostUuid)
    {
        return firstValidCredentials(hostUuid, { SunshineAuth, ShutdownAuth, LegacyCombined });
    }

    // Credentials of a Valid entry; a Missing entry of the first three domains falls back to
    // the host's LegacyCombined record. APIAuth lookups log one line (never the values).
    static std::optional<Credentials> getCredentials(const QString& hostUuid, CredentialDomain domain);
    static std::optional<Credentials> getCredentials(const QString& hostUuid);

    // False, changing nothing, for an empty UUID, user name or password. With persist the
    // record is written and its success is the result; the in-memory entry is set in any case.
    static bool setCredentials(const QString& hostUuid, CredentialDomain domain,
                               const Credentials& credentials, bool persist);
    static bool setCredentials(const QString& hostUuid, const Credentials& credentials, bool persist);

    // Leaves a tombstone on disk (encrypted with the password held, else a plain one) and
    // hides the entry for the rest of the run; false, changing nothing in memory, when the
    // tombstone cannot be written.
    static bool clearCredentials(const QString& hostUuid, CredentialDomain domain);
    static bool clearCredentials(const QString& hostUuid);

    // Takes the remembered password from the Secret Service, else from the plain "enc_pw.txt"
    // of earlier versions, which moves into the Secret Service and is deleted once it is
    // there. True when a password was found and taken.
    static bool tryLoadPersistedEncryptionPassword();
    // Remembers the password in the Secret Service (replacing an older one) and deletes a
    // plain "enc_pw.txt"; false without a reachable, unlocked Secret Service. Does not set it.
    static bool persistEncryptionPassword(const QString& password);
    // Forgets the remembered password; false when the Secret Service could not confirm it.
    static bool clearPersistedEncryptionPassword();

    // A per-host cache of a service token, remembered in the Secret Service with persist. A
    // token of earlier versions under the settings key "<uuid>/bearer_token" is still read,
    // moves into the Secret Service and is removed there once it is.
    static std::optional<QByteArray> getBearerToken(const QString& hostUuid);
    static bool setBearerToken(const QString& hostUuid, const QByteArray& token, bool persist);
    static bool clearBearerToken(const QString& hostUuid);

    // Moves what is kept for a host that now has another unique id: each domain's entry of this
    // run and its record file, and the service token with its old settings key. Nothing the new
    // id already has is replaced; that domain stays under the old id too. A record gets its new
    // name before it loses the old one. False when something could not be moved (it stays
    // under the old id) or either id is unsafe (nothing moves).
    static bool moveHost(const QString& oldUuid, const QString& newUuid);

    // The parts of that move, one domain at a time, for a move that must be finished or undone
    // after an interruption. An entry is one of this run (set or cleared) or a record file of any
    // content.
    static bool hasHostEntry(const QString& hostUuid, CredentialDomain domain);
    // Gives the domain's entry and record of fromUuid to toUuid, which has neither; false when it
    // stays under fromUuid.
    static bool moveHostEntry(const QString& fromUuid, const QString& toUuid, CredentialDomain domain);
    // Forgets the domain's entry and removes its record without leaving a tombstone: for the copy
    // an interrupted move left under the id that does not keep it. True when none is left.
    static bool dropHostEntry(const QString& hostUuid, CredentialDomain domain);
    // A record under two names is a move of an earlier version that ended between the link and
    // the unlink: the name of a listed host stays, the others of the same domain go. Records
    // under names of no listed host, or of several, stay as they are.
    static void dropLinkedCopies(const QStringList& listedUuids);
    // The service token in memory, in the Secret Service or under the old settings key.
    static bool hasBearerToken(const QString& hostUuid);
    // Gives each of those to newUuid where it has none; false when one could not move.
    static bool moveBearerToken(const QString& oldUuid, const QString& newUuid);

    // A host UUID names a file, a settings key or a secret item only when it is one safe
    // component: letters, digits and '-', at most 64 characters.
    static bool isSafeHostUuid(const QString& hostUuid);
    // "rpo_creds" in the application data folder (or the isolated scope's folder).
    static QString credentialDirectory();
    // "<uuid>_api.bin", "<uuid>_sunshine.bin", "<uuid>_shutdown.bin" or "<uuid>.bin".
    static QString recordFileName(const QString& hostUuid, CredentialDomain domain);
    // The entry a decrypted record payload describes: a JSON object with "cleared" true, or the
    // strings "u" and "p". Anything else is Missing.
    static EntryResult readPayload(const QByteArray& plaintext);

    struct State;

    // While it lives, the store works on its own folder, Secret Service scope and tables,
    // starting with the password held now; the user's state comes back when it ends. The
    // self-tests run inside one, so that they never touch the user's records or items.
    class IsolatedScope
    {
    public:
        IsolatedScope(const QString& directory, const QString& secretScope);
        ~IsolatedScope();
        IsolatedScope(const IsolatedScope&) = delete;
        IsolatedScope& operator=(const IsolatedScope&) = delete;

    private:
        std::unique_ptr<State> m_Saved;
    };
};
