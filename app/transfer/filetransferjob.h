#pragma once

// The transfer job record: one upload of a file or folder entry, a folder's scan placeholder,
// a failed file selection or a download. A plain value; its saved form is filetransferstore.cpp.

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantMap>

struct FileTransferJob
{
    QString id;              // random UUID without braces
    QString uuid;            // host UUID
    QString path;            // upload source, or download destination folder
    QString name;            // display name
    QString host;            // host display name
    QString state = QStringLiteral("queued");
    QString message;
    QString destination;     // where the result went, as the worker reports it
    QVariantMap target;      // display-match target at creation; its "certificate" is the pin
    qint64 sent = 0;
    qint64 total = 0;
    double speed = 0;
    QString remoteId;        // host session identifier
    QByteArray digest;       // hex SHA-256 of the source once known
    bool resumable = false;  // runs over the host's session protocol
    bool cancelRemote = false;
    QString remoteName;
    QString kind = QStringLiteral("file");
    QString groupId;
    QString groupName;
    QString relativePath;
    bool started = false;    // the host acknowledged a session
    bool durable = false;    // the host keeps the session across restarts
    quint64 scanGeneration = 0;
    QString conflict = QStringLiteral("keep-both");
    QString reviewAction;
    QVariant expected;       // the host review's value, echoed once approved
    bool reviewRequired = false;
    bool approved = false;
    QString direction = QStringLiteral("upload");
    QString remotePath;
    QString remoteVersion;
    QString localRoot;
    bool destinationRegrant = false;
};

namespace transfer_job {

// Pending states count as active: scanning, queued, checking, uploading, downloading,
// finalizing, canceling.
bool isPending(const QString& state);
// "paused" and "interrupted".
bool isSuspended(const QString& state);
// Exactly "keep-both", "skip" or "replace".
bool isConflictPolicy(const QString& policy);

// List-model roles, Qt::UserRole + 1 onwards.
enum Role {
    R_TransferId = 257,
    R_FileName,
    R_HostName,
    R_TransferState,
    R_Message,
    R_BytesSent,
    R_BytesTotal,
    R_BytesPerSecond,
    R_SecondsRemaining,
    R_Destination,
    R_Resumable,
    R_EntryKind,
    R_FolderGroup,
    R_Direction,
};

QHash<int, QByteArray> roleNames();
// The value of one role, the name and destination in their shown form; invalid for a role
// outside 257..270.
QVariant roleValue(const FileTransferJob& job, int role);

} // namespace transfer_job
