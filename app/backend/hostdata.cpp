#include "hostdata.h"

#include "credentials/securestore.h"
#include "displaymatch/displaymatchcontroller.h"
#include "displaymatch/displaymatchtarget.h"
#include "settings/streamingpreferences.h"

#include <QDebug>
#include <QSettings>
#include <QVariantMap>

namespace {

enum GroupMove
{
    GM_MOVED,
    GM_NOTHING, // nothing under the old id
    GM_KEPT,    // the new id has its own; both stay
    GM_FAILED,  // not written: everything stays under the old id
};

// One settings group under another name: every entry written and synced under the new name
// before the old group goes.
GroupMove moveGroup(const QString& from, const QString& to)
{
    QSettings settings;
    settings.beginGroup(to);
    const bool taken = !settings.allKeys().isEmpty();
    settings.endGroup();

    QVariantMap values;
    settings.beginGroup(from);
    for (const QString& key : settings.allKeys()) {
        values.insert(key, settings.value(key));
    }
    settings.endGroup();
    if (values.isEmpty()) {
        return GM_NOTHING;
    }
    if (taken) {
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

    bool moved = SecureStore::moveHost(oldUuid, newUuid);
    if (!moved) {
        qWarning() << "Some of the host's stored credentials could not be moved to its new id";
    }
    moved = report("power-on values", moveGroup(powerOnGroup(oldUuid), powerOnGroup(newUuid))) && moved;

    QStringList scopes { displayMatchScope(oldUuid, QString(), false) };
    QStringList newScopes { displayMatchScope(newUuid, QString(), false) };
    for (const QString& vmUuid : vmUuids) {
        scopes.append(displayMatchScope(oldUuid, vmUuid, true));
        newScopes.append(displayMatchScope(newUuid, vmUuid, true));
    }
    for (int i = 0; i < scopes.size(); i++) {
        moved = report("display setup", moveGroup(DisplayMatchController::settingsGroup(scopes[i]),
                                                  DisplayMatchController::settingsGroup(newScopes[i]))) &&
                moved;
    }

    if (prefs && !prefs->moveConnectedHost(oldUuid, newUuid)) {
        qWarning() << "The last connected host could not be renamed to its new id";
        moved = false;
    }
    return moved;
}

} // namespace HostData
