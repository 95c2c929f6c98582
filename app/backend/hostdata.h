#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class QSettings;
class StreamingPreferences;

// What the client keeps about a host outside its record, under the host's unique id: stored
// credentials and service token, the power-on values, the display-setup choices of the host and
// of its virtual machines, and the last host streamed from.
//
// A move to a new id is journalled: before anything moves, the settings get a record of the
// move ("hostmoves/<old id>": the new id and each kind that goes, by name and by virtual
// machine id; the settings groups are derived from the ids), and it stays until the host
// list has been written under the new id. A move that an interruption cut short is then
// finished or undone, kind by kind, by the id the host list names: that id keeps its own copy
// of a kind when it has one and the other id's copy goes; otherwise the other id's copy comes
// to it. Either way one copy of each kind is left, and nothing saved under the listed id in
// between is lost.
namespace HostData {

// "poweron/<uuid>": the settings group of a host's power-on values.
QString powerOnGroup(const QString& uuid);

// Moves all of it from oldUuid to newUuid, for a record whose host proved (over TLS, with the
// certificate the record pins) that it now has newUuid. A move of oldUuid still pending is
// undone first. Every kind is written under the new id before it goes under the old one; a
// kind the new id already has is left as it is under both. vmUuids: the host's virtual
// machines, whose display choices are their own. False when a kind could not be moved (it stays
// under the old id), or when either id cannot name stored data or the move cannot be recorded
// (nothing moves).
bool move(const QString& oldUuid, const QString& newUuid, const QStringList& vmUuids, StreamingPreferences* prefs);

// Brings a move of oldUuid to newUuid back to oldUuid, for a record that keeps its old id.
void undoMove(const QString& oldUuid, const QString& newUuid, StreamingPreferences* prefs);

// At start-up, with the ids of the host list as loaded (each with its virtual machines' ids):
// every move still recorded is finished when the list names its new id, undone when it names
// the old one; a record that names both, neither, or settings a move between the two ids does
// not take is dropped, and nothing else is touched. A credential record that an earlier
// version's move left under both ids keeps only the listed one's name.
void recoverMoves(const QMap<QString, QStringList>& listedVmUuids, StreamingPreferences* prefs);

// After the host list was written with these ids: the record of every move that ended and whose
// new id the list now names in place of the old one goes, in the same settings write.
void settleMoves(QSettings& settings, const QStringList& writtenUuids);

} // namespace HostData
