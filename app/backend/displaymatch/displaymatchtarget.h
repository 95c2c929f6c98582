#pragma once

#include <QString>
#include <QVariantMap>

class NvComputer;

// The display-match target of a host: the one description of a host endpoint that the
// extension channels outside the stream (display matching, file transfer) rely on. Exactly the
// keys "uuid", "name", "address", "port" (int, the HTTPS control port), "certificate" (pinned
// PEM, empty when never paired), "scope" (the UUID, plus "/vm/<vmUuid>" for a VM application)
// and "vmApp" (bool). Empty for a null record. Takes the record's read lock itself; any thread.
QVariantMap displayMatchTargetFor(const NvComputer* computer, const QString& vmUuid, bool vmApp);

// The "scope" of a host's target, under which its display choices are kept; a VM application
// has its own.
QString displayMatchScope(const QString& uuid, const QString& vmUuid, bool vmApp);
