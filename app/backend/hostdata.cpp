#include "hostdata.h"

#include "credentials/securestore.h"
#include "displaymatch/displaymatchcontroller.h"
#include "displaymatch/displaymatchtarget.h"
#include "settings/streamingpreferences.h"

#include <QDebug>
#include <QSettings>
#include <QVariantMap>

#include <utility>

namespace {

const QString kMovesGroup = QStringLiteral("hostmoves");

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

// One recorded move: what goes from one id to the other. Only what the old id had and the new
// id lacked when the move began is in it, so every copy under the new id of a kind named here
// came from the move.
struct Intent
{
    QString from;
    QString to;
    QList<SecureStore::CredentialDomain> domains;
    bool token = false;
    QList<std::pair<QString, QString>> groups; // settings group under the old id, under the new one
    bool ended = false;                        // every kind reached the new id
};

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
        const QStringList groups = settings.value(QStringLiteral("groups")).toStringList();
        for (int i = 0; i + 1 < groups.size(); i += 2) {
            intent.groups.append({ groups[i], groups[i + 1] });
        }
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
    QStringList groups;
    for (const auto& [from, to] : intent.groups) {
        groups << from << to;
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
    if (!groups.isEmpty()) {
        settings.setValue(QStringLiteral("groups"), groups);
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
    const bool forward = winner == intent.to;
    const QString& loser = forward ? intent.from : intent.to;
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
    for (const auto& [oldGroup, newGroup] : intent.groups) {
        const QString& kept = forward ? newGroup : oldGroup;
        const QString& other = forward ? oldGroup : newGroup;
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
        for (const Intent& pending : readIntents(settings)) {
            if (pending.from == oldUuid && !resolve(pending, oldUuid, prefs)) {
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

    QList<std::pair<const char*, std::pair<QString, QString>>> groups {
        { "power-on values", { powerOnGroup(oldUuid), powerOnGroup(newUuid) } },
        { "display setup",
          { DisplayMatchController::settingsGroup(displayMatchScope(oldUuid, QString(), false)),
            DisplayMatchController::settingsGroup(displayMatchScope(newUuid, QString(), false)) } },
    };
    for (const QString& vmUuid : vmUuids) {
        groups.append({ "display setup",
                        { DisplayMatchController::settingsGroup(displayMatchScope(oldUuid, vmUuid, true)),
                          DisplayMatchController::settingsGroup(displayMatchScope(newUuid, vmUuid, true)) } });
    }
    for (const auto& [what, names] : std::as_const(groups)) {
        if (!hasGroup(names.first)) {
            continue;
        }
        if (hasGroup(names.second)) {
            report(what, GM_KEPT);
            continue;
        }
        intent.groups.append(names);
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
    for (const auto& [what, names] : std::as_const(groups)) {
        if (intent.groups.contains(names)) {
            moved = report(what, moveGroup(names.first, names.second)) && moved;
        }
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
    for (const Intent& pending : readIntents(settings)) {
        if (pending.from == oldUuid && pending.to == newUuid && !resolve(pending, oldUuid, prefs)) {
            qWarning() << "The host's data could not all be brought back to" << oldUuid
                       << "- the next start tries again";
        }
    }
}

void recoverMoves(const QStringList& listedUuids, StreamingPreferences* prefs)
{
    QSettings settings;
    for (const Intent& pending : readIntents(settings)) {
        if (!SecureStore::isSafeHostUuid(pending.from) || !SecureStore::isSafeHostUuid(pending.to) ||
            pending.from == pending.to) {
            // Cut short before anything moved, or nothing of ours.
            forgetIntent(pending.from);
            continue;
        }
        const bool undo = listedUuids.contains(pending.from);
        qInfo() << (undo ? "Undoing" : "Finishing") << "the move of a host's data from" << pending.from << "to"
                << pending.to << "that was cut short";
        if (!resolve(pending, undo ? pending.from : pending.to, prefs)) {
            qWarning() << "The move of the host's data could not be ended - the next start tries again";
        }
    }
    SecureStore::dropLinkedCopies(listedUuids);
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
