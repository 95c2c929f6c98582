#pragma once

#include <QByteArray>
#include <QString>

// The credential folder and its record files. The folder is private (0700) and every record
// is private (0600). A record is replaced whole: the bytes go to a fresh temporary file in the
// same folder, which is synced and renamed over the old one, so a crash or a kill at any
// moment leaves either the old record or the new one. Writers of one path inside the process
// take turns; two processes never share a temporary file, and the last rename wins.
namespace RecordFiles {

// The whole file, when it is a regular file (not a symbolic link) of at most
// RecordCodec::kMaxRecordBytes; false when it is missing, unreadable or too large.
bool read(const QString& directory, const QString& name, QByteArray& bytes);

// Creates the folder when missing and replaces the record; true once the new content is
// durable under the name.
bool replace(const QString& directory, const QString& name, const QByteArray& bytes);

// True when no file of that name remains, whether it was removed now or never existed.
bool remove(const QString& directory, const QString& name);

} // namespace RecordFiles
