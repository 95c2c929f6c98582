#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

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

// True when a regular file (not a symbolic link) of that name exists.
bool exists(const QString& directory, const QString& name);

// True when no file of that name remains, whether it was removed now or never existed.
bool remove(const QString& directory, const QString& name);

// The names of records that are one file under several names (hard links), a list per file.
QList<QStringList> linkedNames(const QString& directory);

enum MoveResult
{
    MV_MOVED,         // the record is under the new name only
    MV_NO_SOURCE,     // no record of the old name (nor of the new one)
    MV_TARGET_EXISTS, // a file of the new name exists; both are left as they are
    MV_FAILED,        // the record is still under the old name only
};

// Gives a record another name in the folder without ever replacing a file of that name: the
// new name is linked to the record and made durable before the old one goes, so a crash or a
// kill at any moment leaves the record readable under one of them.
MoveResult move(const QString& directory, const QString& from, const QString& to);

} // namespace RecordFiles
