/*
 * Holds the rules for state and policy strings and turns a job record into the values a list view
 * reads. The tests compare whole strings with case, so an unknown state is neither pending nor
 * suspended. roleNames and roleValue describe the same set of roles, and a new role needs an entry
 * in both. No function keeps anything about a job between calls.
 */
#include "filetransferjob.h"

#include "service/corvantisapihelpers.h"

#include <QHash>

namespace transfer_job {

bool isPending(const QString& state)
{
    // Built on the first call and only read afterwards. The queue's active count and both clearing
    // methods depend on this list, so a new running state must be added here or its jobs could be
    // cleared.
    static const QStringList pending = { QStringLiteral("scanning"),    QStringLiteral("queued"),
                                         QStringLiteral("checking"),    QStringLiteral("uploading"),
                                         QStringLiteral("downloading"), QStringLiteral("finalizing"),
                                         QStringLiteral("canceling") };
    return pending.contains(state);
}

bool isSuspended(const QString& state)
{
    return state == QLatin1String("paused") || state == QLatin1String("interrupted");
}

bool isConflictPolicy(const QString& policy)
{
    return policy == QLatin1String("keep-both") || policy == QLatin1String("skip") ||
           policy == QLatin1String("replace");
}

// QML delegates bind to these strings, so renaming one breaks them without a compile error.
QHash<int, QByteArray> roleNames()
{
    return {
        { R_TransferId, "transferId" },     { R_FileName, "fileName" },
        { R_HostName, "hostName" },         { R_TransferState, "transferState" },
        { R_Message, "message" },           { R_BytesSent, "bytesSent" },
        { R_BytesTotal, "bytesTotal" },     { R_BytesPerSecond, "bytesPerSecond" },
        { R_SecondsRemaining, "secondsRemaining" }, { R_Destination, "destination" },
        { R_Resumable, "resumable" },       { R_EntryKind, "entryKind" },
        { R_FolderGroup, "folderGroup" },   { R_Direction, "direction" },
    };
}

QVariant roleValue(const FileTransferJob& job, int role)
{
    switch (role) {
    case R_TransferId: return job.id;
    // Names and paths a host may have given are shown with their control characters made
    // visible; the record keeps them as they came.
    case R_FileName: return CorvantisApiHelpers::shownFileName(job.name);
    case R_HostName: return job.host;
    case R_TransferState: return job.state;
    case R_Message: return job.message;
    case R_BytesSent: return job.sent;
    case R_BytesTotal: return job.total;
    case R_BytesPerSecond: return job.speed;
    case R_SecondsRemaining:
        // With total 1000, sent 400 and speed 200 this gives 3.0 seconds; -1 means that no
        // estimate is possible, as when speed is 0.
        return job.speed > 0 ? double(job.total - job.sent) / job.speed : -1.0;
    case R_Destination: return CorvantisApiHelpers::shownFileName(job.destination);
    case R_Resumable: return job.resumable;
    case R_EntryKind: return job.kind;
    case R_FolderGroup: return job.groupId;
    case R_Direction: return job.direction;
    default: return {};
    }
}

} // namespace transfer_job
