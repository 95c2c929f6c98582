#pragma once

#include <QString>
#include <QStringList>

class StreamingPreferences;

// What the client keeps about a host outside its record, under the host's unique id: stored
// credentials and service token, the power-on values, the display-setup choices of the host and
// of its virtual machines, and the last host streamed from.
namespace HostData {

// "poweron/<uuid>": the settings group of a host's power-on values.
QString powerOnGroup(const QString& uuid);

// Moves all of it from oldUuid to newUuid, for a record whose host proved (over TLS, with the
// certificate the record pins) that it now has newUuid. Every kind is written under the new id
// before it goes under the old one, so an interruption leaves it readable under the old id; a
// kind the new id already has is left as it is under both. vmUuids: the host's virtual
// machines, whose display choices are their own. False when a kind could not be moved (it stays
// under the old id), or when either id cannot name stored data (nothing moves).
bool move(const QString& oldUuid, const QString& newUuid, const QStringList& vmUuids, StreamingPreferences* prefs);

} // namespace HostData
