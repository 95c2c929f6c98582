/*
 * Keeps the accounts of each host, its bearer token and the local encryption password in three
 * places: process memory, sealed record files and the desktop's Secret Service. Look-ups ask
 * memory first and then the lasting store, and what memory says wins, including that an entry was
 * cleared. Records on disk can be read or sealed only after an encryption password has been set,
 * so loading or setting it comes first. One mutex guards the shared state; file and Secret Service
 * work runs outside it on a snapshot, so slow calls do not block other threads. Code that moves
 * entries therefore checks memory again after the file work. Older places, a plain password file
 * and the settings, are still read and are emptied once the Secret Service holds the value.
 */
#include "securestore.h"

#include "backend/securewipe.h"
#include "recordcodec.h"
#include "recordfiles.h"
#include "secretitems.h"

#include <QDebug>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>

// All mutable state in one object, so that IsolatedScope can swap it as a whole.
struct SecureStore::State
{
    // Keyed by entryKey. A key is in memCreds or in memClearedKeys but not in both; whoever adds
    // it to one takes it out of the other.
    QHash<QString, Credentials> memCreds;
    QSet<QString> memClearedKeys;
    // UTF-8 bytes; empty means that no password is set.
    QByteArray localEncPassword;
    // Keyed by the bare host UUID, not by entryKey, as a token has no domain.
    QHash<QString, QByteArray> bearerTokens;
    QString directory;                        // empty: the application data folder
    QString secretScope = QStringLiteral("user");
};

namespace {

const QString kPasswordFile = QStringLiteral("enc_pw.txt");
// The purposes are part of the key under which items are stored, so changing one would make the
// items already stored unfindable.
const QString kPurposePassword = QStringLiteral("local-encryption-password");
const QString kPurposeToken = QStringLiteral("bearer-token");
const QString kPasswordLabel = QStringLiteral("Corvantis local encryption password");

// Guards g_state. It is not recursive: functions ending in Locked expect it to be held, while
// snapshot() takes it and must be called without it.
QMutex g_mutex;
SecureStore::State g_state;

// Numbers from outside the enumeration (the screens pass integers) address the legacy record.
int domainIndex(SecureStore::CredentialDomain domain)
{
    // The result indexes the suffix tables in entryKey and recordFileName, so both must follow the
    // order of the enumeration, and a new domain needs a suffix in each.
    return domain >= SecureStore::APIAuth && domain <= SecureStore::LegacyCombined ? int(domain)
                                                                                   : int(SecureStore::LegacyCombined);
}

QString entryKey(const QString& hostUuid, SecureStore::CredentialDomain domain)
{
    static const char* const suffixes[] = { ":api", ":sunshine", ":shutdown", "" };
    // Host ab-1 gives host:ab-1:api for the API account and plain host:ab-1 for the legacy record.
    return QStringLiteral("host:") + hostUuid + QLatin1String(suffixes[domainIndex(domain)]);
}

QString directoryLocked()
{
    if (!g_state.directory.isEmpty()) {
        return g_state.directory;
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/rpo_creds");
}

// What the file work of one call needs, copied under the mutex.
struct Snapshot
{
    QByteArray password;
    QString directory;
    QString secretScope;
};

// Password, folder and scope are copied under one lock, so a call does not mix the folder of one
// scope with the password of another, even if an IsolatedScope begins or ends meanwhile.
Snapshot snapshot()
{
    QMutexLocker locker(&g_mutex);
    return { g_state.localEncPassword, directoryLocked(), g_state.secretScope };
}

SecretItems::ItemKey passwordItem(const Snapshot& s)
{
    // The password belongs to no host, hence the empty host attribute.
    return { kPurposePassword, QString(), s.secretScope };
}

SecretItems::ItemKey tokenItem(const Snapshot& s, const QString& hostUuid)
{
    return { kPurposeToken, hostUuid, s.secretScope };
}

QString tokenLabel(const QString& hostUuid)
{
    return QStringLiteral("Corvantis service token (%1)").arg(hostUuid);
}

QString tokenSettingsKey(const QString& hostUuid)
{
    // The older place of a token in QSettings. It is read only when the Secret Service gives none.
    return hostUuid + QStringLiteral("/bearer_token");
}

// The caller holds g_mutex. The old bytes are wiped before the assignment, after which they could
// no longer be reached from here.
void replacePasswordLocked(const QByteArray& password)
{
    secureWipe(g_state.localEncPassword);
    g_state.localEncPassword = password;
}

// Algorithm of one entry on disk: only what a record of ours says counts.
SecureStore::EntryResult readRecord(const QString& hostUuid, SecureStore::CredentialDomain domain)
{
    SecureStore::EntryResult result;
    const Snapshot s = snapshot();
    // Without a password the disk is not consulted at all, and a UUID that does not fit the
    // pattern never becomes part of a path. Both give the default result, as does a file that
    // cannot be read.
    if (s.password.isEmpty() || !SecureStore::isSafeHostUuid(hostUuid)) {
        return result;
    }
    QByteArray record;
    if (!RecordFiles::read(s.directory, SecureStore::recordFileName(hostUuid, domain), record)) {
        return result;
    }
    QByteArray plain;
    switch (RecordCodec::open(record, s.password, plain)) {
    case RecordCodec::OR_TOMBSTONE:
        result.state = SecureStore::Cleared;
        return result;
    // Kept apart from a missing entry: getCredentials does not fall back to the legacy record when
    // a record exists but cannot be authenticated with this password.
    case RecordCodec::OR_UNAUTHENTIC:
        result.state = SecureStore::Unavailable;
        return result;
    case RecordCodec::OR_MALFORMED:
        return result;
    case RecordCodec::OR_PLAINTEXT:
        break;
    }
    result = SecureStore::readPayload(plain);
    secureWipe(plain);
    return result;
}

// The two failures are kept apart because clearCredentials can still write a plain tombstone
// without a key, but can do nothing more when the file itself cannot be written.
enum SealResult
{
    SR_WRITTEN,
    SR_NO_KEY,  // no password, or the key derivation or cipher failed
    SR_FAILED,  // the file could not be written
};

SealResult writeRecord(const QString& hostUuid, SecureStore::CredentialDomain domain, const QJsonObject& payload)
{
    const Snapshot s = snapshot();
    if (s.password.isEmpty()) {
        return SR_NO_KEY;
    }
    QByteArray plain = QJsonDocument(payload).toJson(QJsonDocument::Compact);
    const QByteArray sealed = RecordCodec::seal(plain, s.password);
    // Wiped before the result is looked at, so the plain text goes on both paths. An empty result
    // from seal means failure.
    secureWipe(plain);
    if (sealed.isEmpty()) {
        return SR_NO_KEY;
    }
    return RecordFiles::replace(s.directory, SecureStore::recordFileName(hostUuid, domain), sealed)
               ? SR_WRITTEN
               : SR_FAILED;
}

// Logs the host and the outcome only, never the user name or the password.
void logApiLookup(const QString& hostUuid, SecureStore::EntryState state)
{
    switch (state) {
    case SecureStore::Missing:
        qInfo() << "[SecureStore][API]" << hostUuid << "credentials missing";
        break;
    case SecureStore::Valid:
        qInfo() << "[SecureStore][API]" << hostUuid << "credentials loaded";
        break;
    case SecureStore::Cleared:
        qInfo() << "[SecureStore][API]" << hostUuid << "credentials explicitly cleared";
        break;
    case SecureStore::Unavailable:
        qWarning() << "[SecureStore][API]" << hostUuid << "credential storage unavailable";
        break;
    }
}

} // namespace

bool SecureStore::needEncryptionPasswordForPersistence()
{
    // writeRecord refuses to work without a password, so nothing can be persisted before one is
    // set.
    return true;
}

bool SecureStore::hasEncryptionPassword()
{
    QMutexLocker locker(&g_mutex);
    return !g_state.localEncPassword.isEmpty();
}

// Changes memory only; persistEncryptionPassword stores it for later runs. An empty password is
// refused because empty stands for none being set.
bool SecureStore::setEncryptionPassword(const QString& password)
{
    if (password.isEmpty()) {
        return false;
    }
    QMutexLocker locker(&g_mutex);
    replacePasswordLocked(password.toUtf8());
    return true;
}

// Reports one domain as it stands, without the legacy fallback of getCredentials. A result from
// disk is not cached, so each look-up that memory cannot answer reads and opens the record again.
SecureStore::EntryResult SecureStore::lookupCredentials(const QString& hostUuid, CredentialDomain domain)
{
    const QString key = entryKey(hostUuid, domain);
    {
        QMutexLocker locker(&g_mutex);
        if (g_state.memClearedKeys.contains(key)) {
            return { Cleared, {} };
        }
        auto it = g_state.memCreds.constFind(key);
        if (it != g_state.memCreds.constEnd()) {
            return { Valid, *it };
        }
    }
    return readRecord(hostUuid, domain);
}

// Takes the first valid entry in the given order. Unlike getCredentials, a cleared or unavailable
// entry does not end the search: with SunshineAuth cleared and APIAuth valid, the order Sunshine,
// API gives the API account.
std::optional<SecureStore::Credentials>
SecureStore::firstValidCredentials(const QString& hostUuid, std::initializer_list<CredentialDomain> order)
{
    for (CredentialDomain domain : order) {
        EntryResult entry = lookupCredentials(hostUuid, domain);
        if (entry.state == Valid) {
            return entry.creds;
        }
    }
    return std::nullopt;
}

// Falls back to the legacy record only when the domain has no entry at all. A cleared or
// unavailable entry gives nothing; otherwise an account the user cleared would come back through
// the older combined record.
std::optional<SecureStore::Credentials> SecureStore::getCredentials(const QString& hostUuid, CredentialDomain domain)
{
    const EntryResult entry = lookupCredentials(hostUuid, domain);
    if (domain == APIAuth) {
        logApiLookup(hostUuid, entry.state);
    }
    switch (entry.state) {
    case Valid:
        return entry.creds;
    case Cleared:
    case Unavailable:
        return std::nullopt;
    case Missing:
        break;
    }
    // The legacy record has just been looked up and has no further fallback.
    if (domain == LegacyCombined) {
        return std::nullopt;
    }
    const EntryResult legacy = lookupCredentials(hostUuid, LegacyCombined);
    if (legacy.state == Valid) {
        return legacy.creds;
    }
    return std::nullopt;
}

std::optional<SecureStore::Credentials> SecureStore::getCredentials(const QString& hostUuid)
{
    return getCredentials(hostUuid, APIAuth);
}

// With persist false the record on disk stays as it is and is only hidden by memory for this run.
// False with valid arguments means that the account was not saved, though it is still usable until
// the process ends.
bool SecureStore::setCredentials(const QString& hostUuid, CredentialDomain domain,
                                 const Credentials& credentials, bool persist)
{
    if (hostUuid.isEmpty() || !credentials.isValid()) {
        return false;
    }
    bool result = true;
    if (persist) {
        const QJsonObject payload { { QStringLiteral("u"), credentials.username },
                                    { QStringLiteral("p"), credentials.password } };
        // A UUID outside the pattern cannot name a file, so persisting fails without touching the
        // disk.
        result = isSafeHostUuid(hostUuid) && writeRecord(hostUuid, domain, payload) == SR_WRITTEN;
    }
    const QString key = entryKey(hostUuid, domain);
    QMutexLocker locker(&g_mutex);
    // Done even when writing failed. Removing the cleared mark is needed because lookupCredentials
    // checks that set first.
    g_state.memCreds.insert(key, credentials);
    g_state.memClearedKeys.remove(key);
    return result;
}

bool SecureStore::setCredentials(const QString& hostUuid, const Credentials& credentials, bool persist)
{
    return setCredentials(hostUuid, APIAuth, credentials, persist);
}

// Writes a tombstone instead of deleting the file. Without a file the domain would count as
// missing, and getCredentials would hand out the legacy account again.
bool SecureStore::clearCredentials(const QString& hostUuid, CredentialDomain domain)
{
    if (hostUuid.isEmpty()) {
        return false;
    }
    // A UUID that cannot name a file has nothing on disk to hide.
    bool onDisk = true;
    if (isSafeHostUuid(hostUuid)) {
        const SealResult sealed = writeRecord(hostUuid, domain, QJsonObject { { QStringLiteral("cleared"), true } });
        if (sealed == SR_NO_KEY) {
            // A clear must also work before a password is known, so this tombstone is written
            // without sealing.
            onDisk = RecordFiles::replace(snapshot().directory, recordFileName(hostUuid, domain),
                                          RecordCodec::plainTombstone());
        } else {
            onDisk = sealed == SR_WRITTEN;
        }
    }
    // Memory changes only after the disk did, so a failed clear leaves the account in use and is
    // reported, instead of seeming done until the next start.
    if (!onDisk) {
        return false;
    }
    const QString key = entryKey(hostUuid, domain);
    QMutexLocker locker(&g_mutex);
    g_state.memCreds.remove(key);
    g_state.memClearedKeys.insert(key);
    return true;
}

bool SecureStore::clearCredentials(const QString& hostUuid)
{
    return clearCredentials(hostUuid, APIAuth);
}

// Asks the Secret Service first and the plain file second, and puts the password it finds into
// memory. The file is removed only after the service has accepted its password; if storing fails,
// the file stays and the password is used all the same.
bool SecureStore::tryLoadPersistedEncryptionPassword()
{
    const Snapshot s = snapshot();
    QByteArray secret;
    if (SecretItems::lookup(passwordItem(s), secret) != SecretItems::SS_OK || secret.isEmpty()) {
        if (!RecordFiles::read(s.directory, kPasswordFile, secret) || secret.isEmpty()) {
            return false;
        }
        // The plain file of earlier versions goes once the Secret Service holds its password.
        if (SecretItems::store(passwordItem(s), kPasswordLabel, secret) == SecretItems::SS_OK) {
            RecordFiles::remove(s.directory, kPasswordFile);
        }
    }
    const bool taken = setEncryptionPassword(QString::fromUtf8(secret));
    secureWipe(secret);
    return taken;
}

// Leaves the password in memory alone; setEncryptionPassword is the call for that.
bool SecureStore::persistEncryptionPassword(const QString& password)
{
    if (password.isEmpty()) {
        return false;
    }
    const Snapshot s = snapshot();
    QByteArray secret = password.toUtf8();
    const bool stored = SecretItems::store(passwordItem(s), kPasswordLabel, secret) == SecretItems::SS_OK;
    secureWipe(secret);
    if (!stored) {
        return false;
    }
    // Only after the store succeeded, or the last lasting copy of a password could be lost.
    RecordFiles::remove(s.directory, kPasswordFile);
    return true;
}

// Both places are tried even if the first fails, and true needs both to succeed. The password in
// memory stays in use.
bool SecureStore::clearPersistedEncryptionPassword()
{
    const Snapshot s = snapshot();
    const bool forgotten = SecretItems::remove(passwordItem(s)) == SecretItems::SS_OK;
    return RecordFiles::remove(s.directory, kPasswordFile) && forgotten;
}

// Looks in memory, then the Secret Service, then the old settings. A token found in the settings
// is moved to the service on the way; if that fails, it stays there and is still returned.
std::optional<QByteArray> SecureStore::getBearerToken(const QString& hostUuid)
{
    {
        QMutexLocker locker(&g_mutex);
        auto it = g_state.bearerTokens.constFind(hostUuid);
        if (it != g_state.bearerTokens.constEnd()) {
            return *it;
        }
    }
    if (!isSafeHostUuid(hostUuid)) {
        return std::nullopt;
    }
    const Snapshot s = snapshot();
    QByteArray token;
    // A service that cannot be reached is treated like one without a token, so the settings still
    // get their turn.
    if (SecretItems::lookup(tokenItem(s, hostUuid), token) != SecretItems::SS_OK || token.isEmpty()) {
        QSettings settings;
        token = settings.value(tokenSettingsKey(hostUuid)).toString().toUtf8();
        if (token.isEmpty()) {
            return std::nullopt;
        }
        if (SecretItems::store(tokenItem(s, hostUuid), tokenLabel(hostUuid), token) == SecretItems::SS_OK) {
            settings.remove(tokenSettingsKey(hostUuid));
        }
    }
    QMutexLocker locker(&g_mutex);
    // Later calls are answered from memory without another round trip over D-Bus.
    g_state.bearerTokens.insert(hostUuid, token);
    return token;
}

// The token goes into memory first, so false with non-empty arguments means that it works for this
// run but was not stored.
bool SecureStore::setBearerToken(const QString& hostUuid, const QByteArray& token, bool persist)
{
    if (hostUuid.isEmpty() || token.isEmpty()) {
        return false;
    }
    {
        QMutexLocker locker(&g_mutex);
        g_state.bearerTokens.insert(hostUuid, token);
    }
    if (!persist) {
        return true;
    }
    if (!isSafeHostUuid(hostUuid) ||
        SecretItems::store(tokenItem(snapshot(), hostUuid), tokenLabel(hostUuid), token) != SecretItems::SS_OK) {
        return false;
    }
    // A stale copy would otherwise be returned by getBearerToken whenever the service cannot be
    // reached.
    QSettings().remove(tokenSettingsKey(hostUuid));
    return true;
}

bool SecureStore::clearBearerToken(const QString& hostUuid)
{
    {
        QMutexLocker locker(&g_mutex);
        g_state.bearerTokens.remove(hostUuid);
    }
    if (!isSafeHostUuid(hostUuid)) {
        // Such an id is refused when a token is persisted, so clearing memory was all there was to
        // do.
        return true;
    }
    QSettings().remove(tokenSettingsKey(hostUuid));
    // False here means that the item may still exist in the service, although memory and settings
    // no longer hold the token.
    return SecretItems::remove(tokenItem(snapshot(), hostUuid)) == SecretItems::SS_OK;
}

// Moves what is stored for one host to another id, entry by entry. An entry that the new id
// already has wins, and the old one is then left where it is without counting as a failure.
bool SecureStore::moveHost(const QString& oldUuid, const QString& newUuid)
{
    if (!isSafeHostUuid(oldUuid) || !isSafeHostUuid(newUuid) || oldUuid == newUuid) {
        return false;
    }
    bool moved = true;
    for (CredentialDomain domain : { APIAuth, SunshineAuth, ShutdownAuth, LegacyCombined }) {
        if (hasHostEntry(oldUuid, domain) && !hasHostEntry(newUuid, domain)) {
            // The move stands left of the && so that it runs even after an earlier domain failed;
            // the token below is handled the same way.
            moved = moveHostEntry(oldUuid, newUuid, domain) && moved;
        }
    }
    return moveBearerToken(oldUuid, newUuid) && moved;
}

// A cleared mark counts as an entry, so moving an old account does not undo a clear made under the
// new id. On disk only the presence of the file counts, so no password is needed.
bool SecureStore::hasHostEntry(const QString& hostUuid, CredentialDomain domain)
{
    const QString key = entryKey(hostUuid, domain);
    {
        QMutexLocker locker(&g_mutex);
        if (g_state.memCreds.contains(key) || g_state.memClearedKeys.contains(key)) {
            return true;
        }
    }
    return isSafeHostUuid(hostUuid) && RecordFiles::exists(snapshot().directory, recordFileName(hostUuid, domain));
}

// Gives one entry a new id, first on disk and then in memory. The payload and the seal call take
// no host id, so the file can change its name without being sealed again and without a password.
bool SecureStore::moveHostEntry(const QString& fromUuid, const QString& toUuid, CredentialDomain domain)
{
    if (!isSafeHostUuid(fromUuid) || !isSafeHostUuid(toUuid) || fromUuid == toUuid) {
        return false;
    }
    const QString from = entryKey(fromUuid, domain);
    const QString to = entryKey(toUuid, domain);
    // Reads g_state, so it may be called only while g_mutex is held.
    auto targetHasEntry = [&to] {
        return g_state.memCreds.contains(to) || g_state.memClearedKeys.contains(to);
    };
    {
        QMutexLocker locker(&g_mutex);
        if (targetHasEntry()) {
            return false;
        }
    }
    const RecordFiles::MoveResult file =
        RecordFiles::move(snapshot().directory, recordFileName(fromUuid, domain), recordFileName(toUuid, domain));
    // MV_NO_SOURCE is no failure here: an account set with persist false lives in memory only and
    // is moved below.
    if (file == RecordFiles::MV_TARGET_EXISTS || file == RecordFiles::MV_FAILED) {
        return false;
    }
    // The mutex was free during the file work, so the target has to be checked again.
    QMutexLocker locker(&g_mutex);
    if (targetHasEntry()) {
        // Set under the new id meanwhile: that entry is the newer one.
        return true;
    }
    if (g_state.memCreds.contains(from)) {
        g_state.memCreds.insert(to, g_state.memCreds.take(from));
    }
    if (g_state.memClearedKeys.remove(from)) {
        g_state.memClearedKeys.insert(to);
    }
    return true;
}

// Forgets an entry without a trace, unlike clearCredentials: no tombstone stays behind, so a later
// getCredentials may fall back to the legacy record.
bool SecureStore::dropHostEntry(const QString& hostUuid, CredentialDomain domain)
{
    const QString key = entryKey(hostUuid, domain);
    {
        QMutexLocker locker(&g_mutex);
        g_state.memCreds.remove(key);
        g_state.memClearedKeys.remove(key);
    }
    return !isSafeHostUuid(hostUuid) || RecordFiles::remove(snapshot().directory, recordFileName(hostUuid, domain));
}

// Clears up after a move that stopped between linking the new name and removing the old one. If
// A_api.bin and B_api.bin are one file and only B is listed, the name under A is dropped and the
// record stays under B.
void SecureStore::dropLinkedCopies(const QStringList& listedUuids)
{
    for (const QStringList& names : RecordFiles::linkedNames(snapshot().directory)) {
        QStringList listed;
        QStringList unlisted;
        std::optional<CredentialDomain> shared;
        bool ours = true;
        for (const QString& name : names) {
            std::optional<CredentialDomain> domain;
            QString uuid;
            // The legacy name last: its suffix ends the others too.
            for (CredentialDomain candidate : { APIAuth, SunshineAuth, ShutdownAuth, LegacyCombined }) {
                // With an empty UUID the file name is just the suffix, so the names stay defined
                // in one place.
                const QString suffix = recordFileName(QString(), candidate);
                if (name.endsWith(suffix) && isSafeHostUuid(name.chopped(suffix.size()))) {
                    domain = candidate;
                    uuid = name.chopped(suffix.size());
                    break;
                }
            }
            // moveHostEntry keeps the domain, so a file whose names differ in domain, or have a
            // name of another form, is not such a leftover and is left alone.
            if (!domain || (shared && *shared != *domain)) {
                ours = false;
                break;
            }
            shared = domain;
            (listedUuids.contains(uuid) ? listed : unlisted).append(uuid);
        }
        // With no listed id nothing tells which name to keep, and with two or more each may be in
        // use, so only exactly one listed name settles it.
        if (!ours || listed.size() != 1) {
            continue;
        }
        for (const QString& uuid : std::as_const(unlisted)) {
            qInfo() << "Removing the copy of a host's stored account that an interrupted move left under" << uuid;
            dropHostEntry(uuid, *shared);
        }
    }
}

// Looks in the same three places as getBearerToken, but neither caches nor migrates what it finds.
bool SecureStore::hasBearerToken(const QString& hostUuid)
{
    {
        QMutexLocker locker(&g_mutex);
        if (g_state.bearerTokens.contains(hostUuid)) {
            return true;
        }
    }
    if (!isSafeHostUuid(hostUuid)) {
        return false;
    }
    QByteArray token;
    const bool stored = SecretItems::lookup(tokenItem(snapshot(), hostUuid), token) == SecretItems::SS_OK;
    secureWipe(token);
    return stored || QSettings().contains(tokenSettingsKey(hostUuid));
}

// The token of a host under its new id, unless that id has one: memory, the secret item (stored
// anew before the old item goes) and the old settings key. A Secret Service that cannot be
// asked holds nothing to move.
bool SecureStore::moveBearerToken(const QString& oldUuid, const QString& newUuid)
{
    {
        QMutexLocker locker(&g_mutex);
        if (!g_state.bearerTokens.contains(newUuid) && g_state.bearerTokens.contains(oldUuid)) {
            g_state.bearerTokens.insert(newUuid, g_state.bearerTokens.take(oldUuid));
        }
    }
    bool moved = true;
    const Snapshot s = snapshot();
    QByteArray token;
    QByteArray existing;
    // The new id must be known to have no item. SS_FAILED could hide one, for example in a locked
    // collection, and storing would then risk replacing it.
    if (SecretItems::lookup(tokenItem(s, oldUuid), token) == SecretItems::SS_OK &&
        SecretItems::lookup(tokenItem(s, newUuid), existing) == SecretItems::SS_NOT_FOUND) {
        // The old item is removed only after the new one is stored, so a failure in between leaves
        // two copies rather than none.
        moved = SecretItems::store(tokenItem(s, newUuid), tokenLabel(newUuid), token) == SecretItems::SS_OK &&
                SecretItems::remove(tokenItem(s, oldUuid)) == SecretItems::SS_OK;
    }
    secureWipe(token);
    secureWipe(existing);

    QSettings settings;
    if (settings.contains(tokenSettingsKey(oldUuid)) && !settings.contains(tokenSettingsKey(newUuid))) {
        settings.setValue(tokenSettingsKey(newUuid), settings.value(tokenSettingsKey(oldUuid)));
        // setValue alone only changes memory. sync writes the settings out and makes status() tell
        // whether that worked; only then does the old key go, otherwise the new one is withdrawn.
        settings.sync();
        if (settings.status() == QSettings::NoError) {
            settings.remove(tokenSettingsKey(oldUuid));
        } else {
            settings.remove(tokenSettingsKey(newUuid));
            moved = false;
        }
    }
    return moved;
}

// The id becomes part of a file name, so only 1 to 64 ASCII letters, digits and hyphens pass. A
// slash or a dot is refused, which keeps the name inside the folder, and so are an empty id and
// one of 65 characters.
bool SecureStore::isSafeHostUuid(const QString& hostUuid)
{
    // Anchored as a whole: "^...$" would also take a final line feed.
    static const QRegularExpression s_Safe(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9-]{1,64}")));
    return s_Safe.match(hostUuid).hasMatch();
}

QString SecureStore::credentialDirectory()
{
    QMutexLocker locker(&g_mutex);
    return directoryLocked();
}

QString SecureStore::recordFileName(const QString& hostUuid, CredentialDomain domain)
{
    static const char* const suffixes[] = { "_api.bin", "_sunshine.bin", "_shutdown.bin", ".bin" };
    // Host ab-1 gives ab-1_api.bin for the API account and ab-1.bin for the legacy record. These
    // names are on users' disks, so a changed suffix would orphan existing records.
    return hostUuid + QLatin1String(suffixes[domainIndex(domain)]);
}

// Swaps the state of the whole process for an empty one with its own folder and secret scope,
// which every thread sees until the destructor runs. Nested scopes must end in reverse order, as
// each puts back what it found.
SecureStore::IsolatedScope::IsolatedScope(const QString& directory, const QString& secretScope)
    : m_Saved(std::make_unique<State>())
{
    State isolated;
    isolated.directory = directory;
    isolated.secretScope = secretScope;
    QMutexLocker locker(&g_mutex);
    // Only the password is carried over, so records can be sealed and opened at once; accounts and
    // tokens start empty.
    isolated.localEncPassword = g_state.localEncPassword;
    *m_Saved = std::move(g_state);
    g_state = std::move(isolated);
}

SecureStore::IsolatedScope::~IsolatedScope()
{
    QMutexLocker locker(&g_mutex);
    secureWipe(g_state.localEncPassword);
    // Whatever was set in memory during the scope is dropped, a changed password included. Files
    // and secret items written meanwhile remain.
    g_state = std::move(*m_Saved);
}

// The mark for cleared is checked before any account: {"cleared":true} gives Cleared, and an
// object whose u and p pass isValid gives Valid. Anything else, such as text that is no JSON
// object, gives the default result.
SecureStore::EntryResult SecureStore::readPayload(const QByteArray& plaintext)
{
    EntryResult result;
    const QJsonDocument document = QJsonDocument::fromJson(plaintext);
    if (!document.isObject()) {
        return result;
    }
    const QJsonObject object = document.object();
    // A value that is not a JSON boolean, such as 1, counts as false here.
    if (object.value(QStringLiteral("cleared")).toBool(false)) {
        result.state = Cleared;
        return result;
    }
    Credentials creds { object.value(QStringLiteral("u")).toString(), object.value(QStringLiteral("p")).toString() };
    if (creds.isValid()) {
        result.state = Valid;
        result.creds = creds;
    }
    return result;
}
