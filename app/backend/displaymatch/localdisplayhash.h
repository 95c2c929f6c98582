#pragma once

#include <QByteArray>
#include <QString>

namespace LocalDisplay {

// Lower-case hexadecimal SHA-256 of the bytes: 64 characters.
QString hash(const QByteArray& bytes);

// The fingerprint of a key text under a backend: hash of backend, a line feed and the key.
QString fingerprint(const QString& backend, const QString& key);

} // namespace LocalDisplay
