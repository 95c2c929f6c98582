#include "hostdata.h"

#include "credentials/securestore.h"
#include "displaymatch/displaymatchcontroller.h"
#include "displaymatch/displaymatchtarget.h"
#include "settings/streamingpreferences.h"

#include <QDebug>
#include <QSettings>
#include <QVariantMap>

#include <algorithm>
#include <utility>

namespace {

const QString kMovesGroup = QStringLiteral("hostmoves");
// As many virtual machines as a host's application list can hold.
constexpr int kMaxVmUuids = 4096;

struct DomainName
{
    SecureStore::CredentialDomain domain;
    const char* name;
};

const DomainName kDomainNames[] = {
    { SecureStore::APIAuth, "api" },
    { SecureStore::SunshineAuth, "sunshine" },
    { SecureStore::ShutdownAuth, "shutdown" },
    { SecureStore::LegacyCombined, "legacy" },
};

// A settings group a move takes along: the host's power-on values, its display setup, or the
// display setup of one of its virtual machines.
enum GroupKind
{
    GK_POWER_ON,
    GK_DISPLAY,
    GK_VM_DISPLAY,
};

struct GroupRef
{
    GroupKind kind;
    QString vmUuid;

    bool operator==(const GroupRef& other) const { return kind == other.kind && vmUuid == other.vmUuid; }
};

// One recorded move: what goes from one id to the other. Only what the old id had and the new
// id lacked when the move began is in it, so every copy under the new id of a kind named here
// came from the move. The record names kinds and ids only; the settings groups are derived
// from them, so a damaged record cannot name any other settings.
struct Intent
{
    QString from;
    QString to;
    QList<SecureStore::CredentialDomain> domains;
    bool token = false;
    QList<GroupRef> groups;
    QStringList namedGroups; // an earlier version's record: the groups' names, in pairs
    bool ended = false;      // every kind reached the new id
};

QString groupUnder(const QString& uuid, const GroupRef& group)
{
    switch (group.kind) {
    case GK_POWER_ON:
        return HostData::powerOnGroup(uuid);
    case GK_DISPLAY:
        return DisplayMatchController::settingsGroup(displayMatchScope(uuid, QString(), false));
    case GK_VM_DISPLAY:
        return DisplayMatchController::settingsGroup(displayMatchScope(uuid, group.vmUuid, true));
    }
    return QString();
}

const char* groupWhat(const GroupRef& group)
{
    return group.kind == GK_POWER_ON ? "power-on values" : "display setup";
}

// Each pair of names an earlier version recorded is taken only as a group the two ids give,
// for the host itself or for one of these virtual machines; false when one is not.
bool takeNamedGroups(Intent& intent, const QStringList& vmUuids)
{
    if (intent.namedGroups.size() % 2 != 0) {
        return false;
    }
    QList<GroupRef> known { { GK_POWER_ON, QString() }, { GK_DISPLAY, QString() } };
    for (const QString& vmUuid : vmUuids) {
        known.append({ GK_VM_DISPLAY, vmUuid });
    }
    for (int i = 0; i < intent.namedGroups.size(); i += 2) {
        const auto match = std::find_if(known.cbegin(), known.cend(), [&](const GroupRef& group) {
            return groupUnder(intent.from, group) == intent.namedGroups[i] &&
                   groupUnder(intent.to, group) == intent.namedGroups[i + 1];
        });
        if (match == known.cend()) {
            return false;
        }
        if (!intent.groups.contains(*match)) {
            intent.groups.append(*match);
        }
    }
    intent.namedGroups.clear();
    return true;
}

QString intentGroup(const QString& from)
{
    return kMovesGroup + QLatin1Char('/') + from;
}

QList<Intent> readIntents(QSettings& settings)
{
    QList<Intent> intents;
    settings.beginGroup(kMovesGroup);
    for (const QString& from : settings.childGroups()) {
        settings.beginGroup(from);
        Intent intent;
        intent.from = from;
        intent.to = settings.value(QStringLiteral("to")).toString();
        const QStringList domains = settings.value(QStringLiteral("credentials")).toStringList();
        for (const DomainName& known : kDomainNames) {
            if (domains.contains(QLatin1String(known.name))) {
                intent.domains.append(known.domain);
            }
        }
        intent.token = settings.value(QStringLiteral("token")).toBool();
        if (settings.value(QStringLiteral("poweron")).toBool()) {
            intent.groups.append({ GK_POWER_ON, QString() });
        }
        if (settings.value(QStringLiteral("display")).toBool()) {
            intent.groups.append({ GK_DISPLAY, QString() });
        }
        const QStringList vmUuids = settings.value(QStringLiteral("vms")).toStringList();
        for (const QString& vmUuid : vmUuids.mid(0, kMaxVmUuids)) {
            if (!vmUuid.isEmpty() && !intent.groups.contains({ GK_VM_DISPLAY, vmUuid })) {
                intent.groups.append({ GK_VM_DISPLAY, vmUuid });
            }
        }
        intent.namedGroups = settings.value(QStringLiteral("groups")).toStringList();
        intent.ended = settings.value(QStringLiteral("ended")).toBool();
        settings.endGroup();
        intents.append(intent);
    }
    settings.endGroup();
    return intents;
}

bool writeIntent(const Intent& intent)
{
    QStringList domains;
    for (const DomainName& known : kDomainNames) {
        if (intent.domains.contains(known.domain)) {
            domains.append(QLatin1String(known.name));
        }
    }
    QStringList vmUuids;
    for (const GroupRef& group : intent.groups) {
        if (group.kind == GK_VM_DISPLAY) {
            vmUuids.append(group.vmUuid);
        }
    }
    QSettings settings;
    settings.remove(intentGroup(intent.from));
    settings.beginGroup(intentGroup(intent.from));
    if (!domains.isEmpty()) {
        settings.setValue(QStringLiteral("credentials"), domains);
    }
    if (intent.token) {
        settings.setValue(QStringLiteral("token"), true);
    }
    if (intent.groups.contains({ GK_POWER_ON, QString() })) {
        settings.setValue(QStringLiteral("poweron"), true);
    }
    if (intent.groups.contains({ GK_DISPLAY, QString() })) {
        settings.setValue(QStringLiteral("display"), true);
    }
    if (!vmUuids.isEmpty()) {
        settings.setValue(QStringLiteral("vms"), vmUuids);
    }
    // Last: a record that another write took to disk half made names no new id, and nothing
    // had moved yet.
    settings.setValue(QStringLiteral("to"), intent.to);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void markEnded(const QString& from)
{
    QSettings settings;
    settings.setValue(intentGroup(from) + QStringLiteral("/ended"), true);
    settings.sync();
}

void forgetIntent(const QString& from)
{
    QSettings settings;
    settings.remove(intentGroup(from));
    settings.sync();
}

enum GroupMove
{
    GM_MOVED,
    GM_NOTHING, // nothing under the old id
    GM_KEPT,    // the new id has its own; both stay
    GM_FAILED,  // not written: everything stays under the old id
};

bool hasGroup(const QString& group)
{
    QSettings settings;
    settings.beginGroup(group);
    return !settings.allKeys().isEmpty();
}

bool dropGroup(const QString& group)
{
    QSettings settings;
    settings.remove(group);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// One settings group under another name: every entry written and synced under the new name
// before the old group goes.
GroupMove moveGroup(const QString& from, const QString& to)
{
    QSettings settings;
    QVariantMap values;
    settings.beginGroup(from);
    for (const QString& key : settings.allKeys()) {
        values.insert(key, settings.value(key));
    }
    settings.endGroup();
    if (values.isEmpty()) {
        return GM_NOTHING;
    }
    if (hasGroup(to)) {
        return GM_KEPT;
    }

    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        settings.setValue(to + QLatin1Char('/') + it.key(), it.value());
    }
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        // Nothing half-copied goes to disk with a later write.
        settings.remove(to);
        return GM_FAILED;
    }
    settings.remove(from);
    settings.sync();
    return GM_MOVED;
}

bool report(const char* what, GroupMove result)
{
    switch (result) {
    case GM_MOVED:
        qInfo() << "Moved the host's" << what << "to its new id";
        return true;
    case GM_KEPT:
        qInfo() << "The host's new id has its own" << what << "- kept";
        return true;
    case GM_FAILED:
        qWarning() << "The host's" << what << "could not be moved to its new id";
        return false;
    case GM_NOTHING:
        break;
    }
    return true;
}

// Ends a recorded move with everything under the winning id, kind by kind: a copy it has stays
// and the other id's copy goes (it came from the move, or is older than one saved meanwhile);
// otherwise the other id's copy comes to it. The record goes once every kind is settled.
bool resolve(const Intent& intent, const QString& winner, StreamingPreferences* prefs)
{
    const QString& loser = winner == intent.to ? intent.from : intent.to;
    bool settled = true;
    for (SecureStore::CredentialDomain domain : intent.domains) {
        if (SecureStore::hasHostEntry(winner, domain)) {
            settled = SecureStore::dropHostEntry(loser, domain) && settled;
        }
        else if (SecureStore::hasHostEntry(loser, domain)) {
            settled = SecureStore::moveHostEntry(loser, winner, domain) && settled;
        }
    }
    if (intent.token && SecureStore::hasBearerToken(loser)) {
        if (SecureStore::hasBearerToken(winner)) {
            // Without a Secret Service to confirm it, what is left to look at decides.
            SecureStore::clearBearerToken(loser);
            settled = !SecureStore::hasBearerToken(loser) && settled;
        }
        else {
            settled = SecureStore::moveBearerToken(loser, winner) && settled;
        }
    }
    for (const GroupRef& group : intent.groups) {
        const QString kept = groupUnder(winner, group);
        const QString other = groupUnder(loser, group);
        if (hasGroup(kept)) {
            settled = dropGroup(other) && settled;
        }
        else if (moveGroup(other, kept) == GM_FAILED) {
            settled = false;
        }
    }
    if (prefs && !prefs->moveConnectedHost(loser, winner)) {
        settled = false;
    }
    if (settled) {
        forgetIntent(intent.from);
    }
    return settled;
}

} // namespace

namespace HostData {

QString powerOnGroup(const QString& uuid)
{
    return QStringLiteral("poweron/%1").arg(uuid);
}

bool move(const QString& oldUuid, const QString& newUuid, const QStringList& vmUuids, StreamingPreferences* prefs)
{
    // The new id is the host's own text: it names stored data only when it is one safe component.
    if (!SecureStore::isSafeHostUuid(oldUuid) || !SecureStore::isSafeHostUuid(newUuid) || oldUuid == newUuid) {
        qWarning() << "The host's data stays under" << oldUuid << "- its new id cannot name stored data";
        return false;
    }

    {
        QSettings settings;
        for (Intent& pending : readIntents(settings)) {
            if (pending.from != oldUuid) {
                continue;
            }
            if (!SecureStore::isSafeHostUuid(pending.to) || pending.to == oldUuid ||
                !takeNamedGroups(pending, vmUuids)) {
                // The new record below takes its place.
                qWarning() << "An earlier record of a move of the host's data cannot be used - dropped";
                continue;
            }
            if (!resolve(pending, oldUuid, prefs)) {
                qWarning() << "An earlier move of the host's data to" << pending.to
                           << "could not be undone - nothing moves now";
                return false;
            }
        }
    }

    Intent intent;
    intent.from = oldUuid;
    intent.to = newUuid;
    for (const DomainName& known : kDomainNames) {
        if (!SecureStore::hasHostEntry(oldUuid, known.domain)) {
            continue;
        }
        if (SecureStore::hasHostEntry(newUuid, known.domain)) {
            qInfo() << "The host's new id has its own" << known.name << "account - kept";
            continue;
        }
        intent.domains.append(known.domain);
    }
    intent.token = SecureStore::hasBearerToken(oldUuid) && !SecureStore::hasBearerToken(newUuid);

    QList<GroupRef> groups { { GK_POWER_ON, QString() }, { GK_DISPLAY, QString() } };
    for (const QString& vmUuid : vmUuids.mid(0, kMaxVmUuids)) {
        if (!vmUuid.isEmpty() && !groups.contains({ GK_VM_DISPLAY, vmUuid })) {
            groups.append({ GK_VM_DISPLAY, vmUuid });
        }
    }
    for (const GroupRef& group : std::as_const(groups)) {
        if (!hasGroup(groupUnder(oldUuid, group))) {
            continue;
        }
        if (hasGroup(groupUnder(newUuid, group))) {
            report(groupWhat(group), GM_KEPT);
            continue;
        }
        intent.groups.append(group);
    }

    if (!writeIntent(intent)) {
        qWarning() << "The move of the host's data to its new id could not be recorded - nothing moves";
        return false;
    }

    bool moved = true;
    for (SecureStore::CredentialDomain domain : std::as_const(intent.domains)) {
        moved = SecureStore::moveHostEntry(oldUuid, newUuid, domain) && moved;
    }
    if (intent.token) {
        moved = SecureStore::moveBearerToken(oldUuid, newUuid) && moved;
    }
    if (!moved) {
        qWarning() << "Some of the host's stored credentials could not be moved to its new id";
    }
    for (const GroupRef& group : std::as_const(intent.groups)) {
        moved = report(groupWhat(group), moveGroup(groupUnder(oldUuid, group), groupUnder(newUuid, group))) && moved;
    }

    if (prefs && !prefs->moveConnectedHost(oldUuid, newUuid)) {
        qWarning() << "The last connected host could not be renamed to its new id";
        moved = false;
    }
    if (moved) {
        markEnded(oldUuid);
    }
    return moved;
}

void undoMove(const QString& oldUuid, const QString& newUuid, StreamingPreferences* prefs)
{
    QSettings settings;
    for (Intent& pending : readIntents(settings)) {
        if (pending.from == oldUuid && pending.to == newUuid && takeNamedGroups(pending, {}) &&
            !resolve(pending, oldUuid, prefs)) {
            qWarning() << "The host's data could not all be brought back to" << oldUuid
                       << "- the next start tries again";
        }
    }
}

void recoverMoves(const QMap<QString, QStringList>& listedVmUuids, StreamingPreferences* prefs)
{
    QSettings settings;
    for (Intent& pending : readIntents(settings)) {
        const bool fromListed = listedVmUuids.contains(pending.from);
        const bool toListed = listedVmUuids.contains(pending.to);
        const char* unusable = nullptr;
        if (!SecureStore::isSafeHostUuid(pending.from) || !SecureStore::isSafeHostUuid(pending.to) ||
            pending.from == pending.to) {
            // Cut short before anything moved, or nothing of ours.
            unusable = "it names no two ids of stored data";
        }
        else if (fromListed == toListed) {
            // No list to tell which id the data belongs to: another PC's, or a host deleted since.
            unusable = fromListed ? "both ids are in the host list" : "neither id is in the host list";
        }
        else if (!takeNamedGroups(pending, listedVmUuids.value(fromListed ? pending.from : pending.to))) {
            unusable = "it names settings that are not the host's";
        }
        if (unusable) {
            // The ids are named only when they are ids: the record is outside input.
            const bool named = SecureStore::isSafeHostUuid(pending.from) && SecureStore::isSafeHostUuid(pending.to);
            const QString ids = named ? " from " + pending.from + " to " + pending.to : QString();
            qWarning().noquote() << "Dropped the record of a move of a host's data" + ids +
                                        " without touching anything:"
                                 << unusable;
            forgetIntent(pending.from);
            continue;
        }
        qInfo() << (fromListed ? "Undoing" : "Finishing") << "the move of a host's data from" << pending.from << "to"
                << pending.to << "that was cut short";
        if (!resolve(pending, fromListed ? pending.from : pending.to, prefs)) {
            qWarning() << "The move of the host's data could not be ended - the next start tries again";
        }
    }
    SecureStore::dropLinkedCopies(listedVmUuids.keys());
}

void settleMoves(QSettings& settings, const QStringList& writtenUuids)
{
    for (const Intent& pending : readIntents(settings)) {
        if (pending.ended && !writtenUuids.contains(pending.from) && writtenUuids.contains(pending.to)) {
            settings.remove(intentGroup(pending.from));
        }
    }
}

} // namespace HostData
