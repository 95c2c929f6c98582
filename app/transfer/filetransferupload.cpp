// The upload side of FileTransferWorker: start, the host's settings, the checksum, plan and
// review, checkpoints, the session protocol's create, chunk and complete with pacing and
// resume, the older single-request upload, and cancel.

#include "filetransferworker.h"

#include "filedownloadstorage.h"
#include "transferprotocol.h"
#include "uploadsource.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkProxy>

using namespace transfer_protocol;

namespace {
// One slice is read per event-loop turn, so a 10 MiB file takes ten turns plus a final empty read,
// and a cancel or pause can run between any two of them.
constexpr qint64 k_HashSlice = 1048576;
} // namespace

// An absent key gives an empty string, which callers treat as "not set".
QString FileTransferWorker::detail(const char* key) const
{
    return m_details.value(QLatin1String(key)).toString();
}

// True for the regular files of a folder upload as well as its directories, so test
// directoryEntry() too before assuming there is no content.
bool FileTransferWorker::folderEntry() const
{
    return !detail("group_id").isEmpty();
}

// Such an entry has size 0 and the digest of empty data; its m_file is created but is not opened.
bool FileTransferWorker::directoryEntry() const
{
    return detail("kind") == QLatin1String("directory");
}

// Resets the state of the previous job, then hands over to the download or upload side. An empty
// remoteId means no Host session is known yet, and a non-empty digest means an earlier run already
// fixed the content that must be sent.
void FileTransferWorker::start(const QString& id, const QString& path, const QVariantMap& target,
                               const QSslConfiguration& ssl, const QString& remoteId, const QByteArray& digest,
                               qint64 expectedSize, bool supported, bool cancelRemote, const QVariantMap& details)
{
    // Hashing and pacing timers hold the generation they were queued under, so raising it turns
    // leftovers of the previous job into no-ops.
    m_generation++;
    // Started once and kept across jobs, because m_nextPacket is a time on this clock and is not
    // reset here. Restarting the clock would leave that deadline far ahead and stall the next
    // paced chunk.
    if (!m_budget.isValid()) {
        m_budget.start();
    }
    // Only the saved value; handleSettings() replaces it with the Host's own answer when a new
    // upload asks for settings.
    m_durable = details.value(QStringLiteral("durable")).toBool();
    m_id = id;
    m_target = target;
    m_ssl = ssl;
    m_details = details;
    m_error.clear();
    m_canceled = false;
    m_paused = false;
    m_digest.clear();
    m_uploaded = 0;
    m_offset = 0;
    m_chunkLimit = 0;
    m_destination.clear();
    m_upload = false;
    m_v2 = supported;
    m_remote = remoteId;
    m_originalDigest = digest;
    m_modern = !remoteId.isEmpty();
    // Minus one marks "no offset accepted yet", since 0 is a valid starting offset.
    m_startOffset = -1;
    const QString name = details.value(QStringLiteral("name")).toString();
    m_name = name.isEmpty() ? QFileInfo(path).fileName() : name;
    m_size = expectedSize;

    m_nam = new QNetworkAccessManager(this);
    // Connects directly, even if the application has a proxy set.
    m_nam->setProxy(QNetworkProxy::NoProxy);

    if (details.value(QStringLiteral("direction")).toString() == QLatin1String("download")) {
        startDownload(cancelRemote);
        return;
    }
    startUpload(cancelRemote, expectedSize, path);
}

// Takes one of three routes: cancel an earlier session without touching the source, ask the Host
// about a retained session, or check the source and request the upload settings. The retained
// route leaves the file closed; handleUploadSession() opens and verifies it once the Host has
// answered.
void FileTransferWorker::startUpload(bool cancelRemote, qint64 expectedSize, const QString& path)
{
    // With a session id the cancel goes out at once. A durable job without one first looks the
    // session up, and handleUploadSession() sends the cancel when the id is known. Otherwise there
    // is nothing to address, so the job ends locally.
    if (cancelRemote) {
        m_v2 = true;
        m_canceled = true;
        if (!m_remote.isEmpty()) {
            request(false, QStringLiteral("cancel"));
        }
        else if (!m_durable) {
            finish(QStringLiteral("canceled"), tr("Canceled locally. Unconfirmed Host data will expire."));
        }
        else {
            request(false, QStringLiteral("lookup"));
        }
        return;
    }

    // Created but not opened: handleUploadSession() uses isOpen() to tell a resumed job that still
    // needs its source verified from one that is ready to send.
    m_file = std::make_unique<QFile>(path);
    if (expectedSize > k_MaxExactBytes) {
        finish(QStringLiteral("failed"), tr("File exceeds the exact protocol byte-counter range."));
        return;
    }
    const bool started = m_details.value(QStringLiteral("started")).toBool();
    // The second case covers a started, durable job whose session id is not known: its saved
    // digest lets a lookup stand in for the status request.
    if (!m_remote.isEmpty() || (started && m_durable && !m_originalDigest.isEmpty())) {
        // The file is not open yet, so the saved size is what the Host's "bytes" value gets
        // compared with.
        m_size = expectedSize;
        emit state(m_id, QStringLiteral("checking"), tr("Checking retained Host transfer…"), QString());
        request(false, m_remote.isEmpty() ? QStringLiteral("lookup") : QStringLiteral("status"));
        return;
    }

    const QFileInfo info(path);
    if (directoryEntry()) {
        if (!info.isDir() || info.isSymLink()) {
            finish(QStringLiteral("failed"), tr("Cannot read the selected folder."));
            return;
        }
        // With size 0 the first offset already equals the size, so nextChunk() goes straight to
        // "complete" without reading anything.
        m_size = 0;
    }
    else {
        // A symbolic link is accepted for a single file but not inside a folder upload. The open
        // comes last, so a path refused by the earlier tests is not opened.
        if (!info.isFile() || (info.isSymLink() && folderEntry()) || !m_file->open(QIODevice::ReadOnly)) {
            finish(QStringLiteral("failed"), tr("Cannot read the selected regular file."));
            return;
        }
        m_size = m_file->size();
        // Repeated on the real size, because the earlier test only saw the size passed in by the
        // caller.
        if (m_size > k_MaxExactBytes) {
            finish(QStringLiteral("failed"), tr("File exceeds the exact protocol byte-counter range."));
            return;
        }
    }
    // The baseline for later change checks: it is compared after hashing and again before each
    // chunk.
    m_modified = info.lastModified();
    m_hash = std::make_unique<QCryptographicHash>(QCryptographicHash::Sha256);
    emit state(m_id, QStringLiteral("checking"), tr("Checking Host upload settings…"), QString());
    // An empty action asks for the settings. The first argument is true only in the calls that
    // send file data.
    request(false, QString());
}

// Decides which protocol the upload uses. It sets m_modern, m_v2, m_durable, m_chunkLimit and
// m_destination, then starts hashing; each refusal ends the job before any file data has been
// sent.
void FileTransferWorker::handleSettings(int status, QNetworkReply::NetworkError error, const QString& errorText)
{
    const XmlStatus xml = xmlStatus(m_body);
    // Falling back to the older upload is allowed only for a plain file with no saved digest and
    // no review. Folders and reviews need the newer API, and a saved digest means the Host may
    // already hold data from an earlier run.
    if (isMissingApi(status, xml)) {
        if (folderEntry()) {
            finish(QStringLiteral("failed"), tr("Folder uploads require an updated Host."));
        }
        else if (!m_originalDigest.isEmpty()) {
            finish(QStringLiteral("unconfirmed"),
                   tr("Host no longer supports this transfer session. Check the destination before starting again."));
        }
        else if (m_details.value(QStringLiteral("review_required")).toBool()) {
            // Only the transfer API reviews an upload; without it nothing can be sent as asked.
            finish(QStringLiteral("failed"), noTransferApi());
        }
        else {
            // With m_modern false, handleOlderUpload() accepts a reply that carries no checksum.
            m_modern = false;
            m_v2 = false;
            m_destination = tr("Host-configured folder (older Host)");
            emit state(m_id, QStringLiteral("checking"), tr("Preparing file checksum…"), m_destination);
            startHashing();
        }
        return;
    }
    if (isXmlRejection(xml)) {
        finish(QStringLiteral("failed"), tr("Host rejected the request (%1): %2").arg(xml.code, xml.message));
        return;
    }
    if (status < 200 || status > 299 || error != QNetworkReply::NoError) {
        const QString hostError = jsonError(m_body);
        finish(QStringLiteral("failed"),
               !hostError.isEmpty() ? hostError : uploadFailed(status, errorText));
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(m_body);
    // For a reply that is not a JSON object this is an empty object, so the checks below fail
    // cleanly instead of needing a separate branch.
    const QJsonObject settings = document.object();
    if (!document.isObject() || !isNumber(settings.value(QStringLiteral("protocol")), 1) ||
        !settings.value(QStringLiteral("enabled")).isBool() || !settings.value(QStringLiteral("max_bytes")).isDouble() ||
        !fitsSaved(settings.value(QStringLiteral("directory")), k_MaxHostFolderBytes)) {
        finish(QStringLiteral("failed"), tr("Host did not return valid upload settings. Check pairing and update the Host."));
        return;
    }
    if (!settings.value(QStringLiteral("enabled")).toBool()) {
        finish(QStringLiteral("failed"), tr("File transfer is disabled on the Host. Enable it in the Web UI and restart."));
        return;
    }
    const double maxBytes = settings.value(QStringLiteral("max_bytes")).toDouble();
    // A limit below one byte refuses even empty files and directories. The message shows the limit
    // in MiB with up to six significant digits: 1572864 bytes reads as 1.5.
    if (maxBytes < 1 || maxBytes < double(m_size)) {
        finish(QStringLiteral("failed"), tr("File exceeds the Host's upload size limit (%1 MiB).")
                                             .arg(QString::number(maxBytes / 1048576.0, 'g', 6)));
        return;
    }
    m_modern = true;
    m_destination = settings.value(QStringLiteral("directory")).toString();
    // m_modern without m_v2 is a valid mix: the file goes in a single request, but the Host must
    // still return a matching checksum.
    m_v2 = isNumber(settings.value(QStringLiteral("resumable_protocol")), 2);
    if (m_details.value(QStringLiteral("review_required")).toBool()) {
        const QJsonArray policies = settings.value(QStringLiteral("conflict_policies")).toArray();
        // The Host must list the exact policy chosen for this upload; otherwise it could not
        // honour the choice made in the review.
        if (!policies.contains(QJsonValue(detail("conflict")))) {
            finish(QStringLiteral("failed"), tr("Upload review and conflict controls require an updated Host."));
            return;
        }
    }
    m_durable = settings.value(QStringLiteral("durable_sessions")).toBool();
    if (folderEntry() && (!m_v2 || !settings.value(QStringLiteral("folder_uploads")).toBool())) {
        finish(QStringLiteral("failed"), tr("Folder uploads require an updated Host."));
        return;
    }
    if (m_v2) {
        const QJsonValue chunk = settings.value(QStringLiteral("chunk_bytes"));
        // The range is checked before the cast, and the lower bound of 1 keeps each chunk moving
        // the offset forward.
        if (!isInteger(chunk, 1, k_MaxChunkBytes)) {
            finish(QStringLiteral("failed"), tr("Invalid Host chunk size."));
            return;
        }
        m_chunkLimit = qint64(chunk.toDouble());
    }
    else {
        m_chunkLimit = 0;
        // A saved digest belongs to a resumable session that can no longer be queried, so the
        // result is left unconfirmed instead of being sent again.
        if (!m_originalDigest.isEmpty()) {
            finish(QStringLiteral("unconfirmed"),
                   tr("Host no longer supports this transfer session. Check the destination before starting again."));
            return;
        }
    }
    emit resumable(m_id, m_v2);
    emit state(m_id, QStringLiteral("checking"), tr("Preparing file checksum…"), m_destination);
    startHashing();
}

// Queues the next hashing step with a zero timer so the event loop runs in between. The id and
// generation are captured by value because both members may change before the timer fires.
void FileTransferWorker::startHashing()
{
    const QString id = m_id;
    const quint64 generation = m_generation;
    QTimer::singleShot(0, this, [this, id, generation]() { hashNext(id, generation); });
}

// Hashes one slice and queues itself again until an empty read marks the end of the file. Then it
// confirms that the source held still, stores the digest and moves on to prepareRequest().
void FileTransferWorker::hashNext(const QString& id, quint64 generation)
{
    if (id != m_id || generation != m_generation) {
        return;
    }
    if (directoryEntry()) {
        m_digest = emptyDigest();
        prepareRequest();
        return;
    }
    const QByteArray slice = m_file->read(k_HashSlice);
    // An empty read can mean the end of the file or a failure, so the file's error state is needed
    // to tell them apart.
    if (slice.isNull() && m_file->error() != QFileDevice::NoError) {
        finish(QStringLiteral("failed"), tr("Failed reading the source file."));
        return;
    }
    if (!slice.isEmpty()) {
        // Stops a growing file early. With a recorded size of 1500000 the slices are 1048576 and
        // 451424 bytes; a third non-empty read moves the position past the size and ends the job.
        if (m_file->pos() > m_size) {
            finish(QStringLiteral("failed"), tr("The source file grew while preparing the upload."));
            return;
        }
        m_hash->addData(slice);
        startHashing();
        return;
    }
    // The position catches a file that shrank, and the modification time catches an edit that kept
    // the length. The seek rewinds the file, which hashing has left at its end.
    if (m_file->pos() != m_size || QFileInfo(m_file->fileName()).lastModified() != m_modified || !m_file->seek(0)) {
        finish(QStringLiteral("failed"), tr("The source file changed while preparing the upload. Retry after saving it."));
        return;
    }
    m_digest = m_hash->result().toHex();
    // Ends as paused, not failed, so the Host session stays usable if the original content is put
    // back.
    if (!m_originalDigest.isEmpty() && m_originalDigest != m_digest) {
        finish(QStringLiteral("paused"), tr("Source content changed. Restore the original file to resume, or cancel "
                                            "this transfer and select it again."));
        return;
    }
    prepareRequest();
}

// Chooses the first request after hashing. An unapproved review sends only a plan, whose answer
// ends this run; the upload itself needs a later start() with "approved" set.
void FileTransferWorker::prepareRequest()
{
    if (m_remote.isEmpty() && m_details.value(QStringLiteral("review_required")).toBool() &&
        !m_details.value(QStringLiteral("approved")).toBool()) {
        request(false, QStringLiteral("plan"));
        return;
    }
    // For a file hashNext() has already shown the two to be equal; for a directory, which skips
    // that comparison, the saved digest takes over.
    if (m_v2 && !m_originalDigest.isEmpty()) {
        m_digest = m_originalDigest;
    }
    // The request is sent from the callback, so no upload request leaves before the checkpoint
    // step lets it run. The timers start there too, which keeps the waiting time out of them.
    waitForCheckpoint([this]() {
        m_elapsed.start();
        m_progressTimer.start();
        if (m_v2) {
            request(false, m_remote.isEmpty() ? QStringLiteral("create") : QStringLiteral("status"));
        }
        else {
            request(true, QString());
        }
    });
}

// Handles the replies of the session protocol and picks the next step. A reply must first match
// the session, the digest, the size and the name; only then is its state acted on, so data is not
// sent into a session that belongs to something else.
void FileTransferWorker::handleUploadSession(const QJsonObject& object, int status, QNetworkReply::NetworkError error,
                                             const QString& errorText)
{
    const bool clean = error == QNetworkReply::NoError && m_error.isEmpty();
    // Handled first because a plan reply describes an intended action and has no session id to
    // validate.
    if (m_action == QLatin1String("plan")) {
        const QString action = object.value(QStringLiteral("action")).toString();
        static const QStringList actions = { QStringLiteral("upload"), QStringLiteral("keep-both"),
                                             QStringLiteral("skip"), QStringLiteral("replace"),
                                             QStringLiteral("directory") };
        // The Host must repeat the name and conflict policy, so an answer about a different
        // request cannot be offered for approval. "expected" must be present, and its value is
        // passed on unchanged.
        const bool valid = status == 200 && clean && object.value(QStringLiteral("status")) == QJsonValue(true) &&
                           object.value(QStringLiteral("name")) == QJsonValue(m_name) &&
                           object.value(QStringLiteral("conflict")) == QJsonValue(detail("conflict")) &&
                           object.value(QStringLiteral("action")).isString() && actions.contains(action) &&
                           object.contains(QStringLiteral("expected")) &&
                           fitsSaved(object.value(QStringLiteral("expected")), k_MaxExpectedBytes);
        if (valid) {
            emit reviewed(m_id, action, object.value(QStringLiteral("expected")).toVariant(), m_digest, m_size);
            finish(QStringLiteral("review"), tr("Review: %1. Awaiting your approval.").arg(action));
        }
        else {
            finish(QStringLiteral("failed"), tr("Cannot review upload: %1").arg(replyReason(status, error, errorText)));
        }
        return;
    }
    // The session is gone, but the file may have been saved before that, so the outcome is
    // reported as unknown.
    if (status == 404) {
        finish(QStringLiteral("unconfirmed"), tr("Transfer session expired or Host restarted. Check the destination "
                                                 "before retrying as a new upload."));
        return;
    }
    if (status >= 200 && status <= 299 && clean) {
        const QJsonValue id = object.value(QStringLiteral("id"));
        // Once an id is held, a later reply with a different id is refused.
        if (object.value(QStringLiteral("status")) != QJsonValue(true) || !isNumber(object.value(QStringLiteral("protocol")), 2) ||
            !isSessionId(id) || (!m_remote.isEmpty() && id.toString() != m_remote) ||
            !fitsSaved(object.value(QStringLiteral("dir")), k_MaxHostFolderBytes) ||
            !fitsSaved(object.value(QStringLiteral("saved_as")), k_MaxHostFolderBytes)) {
            finish(QStringLiteral("interrupted"), tr("Invalid transfer session response. Resume to check Host status."));
            return;
        }
        // A resumed job has not hashed its source yet at this point, so the saved digest is used
        // until hashNext() supplies one.
        const QByteArray expectedDigest = m_digest.isEmpty() ? m_originalDigest : m_digest;
        if (folderEntry() && (object.value(QStringLiteral("kind")) != QJsonValue(detail("kind")) ||
                              object.value(QStringLiteral("relative_path")) != QJsonValue(detail("relative_path")))) {
            finish(QStringLiteral("interrupted"), tr("Host folder metadata did not match the selected item."));
            return;
        }
        if (object.value(QStringLiteral("sha256")) != QJsonValue(QString::fromLatin1(expectedDigest)) ||
            !isNumber(object.value(QStringLiteral("bytes")), double(m_size)) ||
            object.value(QStringLiteral("name")) != QJsonValue(m_name)) {
            finish(QStringLiteral("interrupted"), tr("Host transfer metadata did not match the source. No more data was sent."));
            return;
        }
        // The id of a new session is announced for saving before any data goes out, so a later run
        // can find the session again. The same reply is then replayed; m_remote is set by that
        // time, so the second pass skips this block.
        if (m_remote.isEmpty()) {
            m_remote = id.toString();
            // errorText is a reference that may be gone when the stored callback runs, so the
            // callback needs its own copy.
            const QString errorCopy = errorText;
            m_afterCheckpoint = [this, object, status, errorCopy]() {
                handleUploadSession(object, status, QNetworkReply::NoError, errorCopy);
            };
            emit checkpoint(m_id, m_remote, expectedDigest, m_generation, m_durable, m_size);
            return;
        }
        const QString hostState = object.value(QStringLiteral("state")).toString();
        if (m_action == QLatin1String("cancel") && hostState == QLatin1String("canceled")) {
            finish(QStringLiteral("canceled"), tr("Canceled; Host removed the unfinished upload."));
            return;
        }
        if (m_action == QLatin1String("cancel")) {
            // Any other answer to a cancel confirms nothing, and a canceled job sends no more
            // data whatever the host claims (a job queued only to cancel has no source at all).
            finish(QStringLiteral("canceled"),
                   tr("Stopped locally; Host cancellation was not confirmed. Its retained session will expire."));
            return;
        }
        m_destination = object.value(QStringLiteral("dir")).toString();
        if (hostState == QLatin1String("skipped")) {
            finish(QStringLiteral("skipped"), tr("Skipped existing file; no replacement was made."));
            return;
        }
        // Accepted after a status or lookup as well as after "complete", so if the final receipt
        // was lost, resuming finds the finished upload without sending it again.
        if (hostState == QLatin1String("complete")) {
            const QString savedAs = object.value(QStringLiteral("saved_as")).toString();
            if (savedAs.isEmpty()) {
                finish(QStringLiteral("interrupted"), tr("Host did not return a saved filename."));
                return;
            }
            m_destination += QLatin1Char('/') + savedAs;
            const qint64 bytes = qint64(object.value(QStringLiteral("bytes")).toDouble());
            emit progress(m_id, bytes, bytes, 0);
            finish(QStringLiteral("done"), directoryEntry() ? tr("Folder created and recorded on the Host.")
                                                            : tr("Uploaded and checksum verified. Host completion receipt confirmed."));
            return;
        }
        // Second half of a cancel that began with a lookup. It comes after the skipped and
        // complete checks, so an upload that had already finished is reported as such.
        if (m_canceled && m_action == QLatin1String("lookup")) {
            request(false, QStringLiteral("cancel"));
            return;
        }
        if (hostState == QLatin1String("failed") || hostState == QLatin1String("canceled")) {
            // This session can take no more data, so its id and digest are dropped and a retry has
            // to create a new one.
            m_remote.clear();
            m_originalDigest.clear();
            finish(QStringLiteral("failed"), tr("Host transfer is %1. Retry starts a new upload.").arg(hostState));
            return;
        }
        // "uploading" in answer to "complete" must stop here: the offset already equals the size,
        // so nextChunk() would just send "complete" again, without end.
        if (hostState != QLatin1String("uploading") || m_action == QLatin1String("complete")) {
            finish(QStringLiteral("interrupted"), tr("Unexpected Host session state. Resume to check status."));
            return;
        }
        // A missing offset becomes -1 and fails the range check, instead of being taken as 0.
        const QJsonValue offsetValue = object.contains(QStringLiteral("offset")) ? object.value(QStringLiteral("offset"))
                                                                                 : QJsonValue(-1);
        if (!isInteger(offsetValue, 0, m_size)) {
            finish(QStringLiteral("interrupted"), tr("Invalid Host transfer offset."));
            return;
        }
        const qint64 offset = qint64(offsetValue.toDouble());
        // A partly accepted chunk is refused. After 1048576 bytes sent from offset 4194304, only
        // 5242880 is valid; resuming then continues from whatever offset the Host reports.
        if (m_action == QLatin1String("chunk") && offset != m_offset + m_pieceSize) {
            finish(QStringLiteral("interrupted"), tr("Host did not acknowledge the complete chunk. Resume to check status."));
            return;
        }
        m_offset = offset;
        m_uploaded = offset;
        emit progress(m_id, offset, m_size, 0);
        // A folder entry has no file to open: it is ready once its (empty) digest is known.
        const bool sourceReady = directoryEntry() ? !m_digest.isEmpty() : m_file && m_file->isOpen();
        if (sourceReady) {
            // Keeps the first offset from which this run sends; later replies leave it unchanged.
            if (m_startOffset < 0) {
                m_startOffset = m_offset;
            }
            nextChunk();
            return;
        }
        // A resumed job skipped handleSettings(), so its chunk limit has to come from the session
        // reply.
        const QJsonValue chunk = object.value(QStringLiteral("chunk_bytes"));
        if (!isInteger(chunk, 1, k_MaxChunkBytes)) {
            finish(QStringLiteral("interrupted"), tr("Invalid Host chunk size."));
            return;
        }
        m_chunkLimit = qint64(chunk.toDouble());
        if (!m_file || m_canceled) {
            // Only a job queued to cancel has no source; it never resumes sending.
            finish(QStringLiteral("canceled"),
                   tr("Stopped locally; Host cancellation was not confirmed. Its retained session will expire."));
            return;
        }
        // Resuming takes two rounds: this reply opens and hashes the source, then prepareRequest()
        // asks for the status again, and that second reply finds the source ready and starts
        // sending.
        const QFileInfo info(m_file->fileName());
        if (directoryEntry()) {
            if (!info.isDir() || info.isSymLink()) {
                finish(QStringLiteral("paused"), tr("Restore the original source file before resuming."));
                return;
            }
        }
        else if (!info.isFile() || !m_file->open(QIODevice::ReadOnly) || m_file->size() != m_size) {
            finish(QStringLiteral("paused"), tr("Restore the original source file before resuming."));
            return;
        }
        // A new baseline, since the digest is what proves the content here. A restored copy with a
        // different modification time can therefore still resume.
        m_modified = info.lastModified();
        m_hash = std::make_unique<QCryptographicHash>(QCryptographicHash::Sha256);
        emit state(m_id, QStringLiteral("checking"), tr("Verifying the original source before resuming…"), m_destination);
        startHashing();
        return;
    }
    if (m_action == QLatin1String("cancel")) {
        finish(QStringLiteral("canceled"),
               tr("Stopped locally; Host cancellation was not confirmed. Its retained session will expire."));
        return;
    }
    finish(QStringLiteral("interrupted"), tr("Transfer interrupted: %1. Resume will check Host status first.")
                                              .arg(replyReason(status, error, errorText)));
}

// Sends at most one chunk per call. handleUploadSession() calls it again after the Host has
// acknowledged the previous one, so chunks go out strictly in order.
void FileTransferWorker::nextChunk()
{
    // Also true at once for an empty file, which is completed without a chunk.
    if (m_offset == m_size) {
        request(false, QStringLiteral("complete"));
        return;
    }
    const QFileInfo info(m_file->fileName());
    // Repeated for each chunk because the source may be edited during a long upload, which would
    // mix two versions under one checksum. The seek follows the Host's offset, not the last read
    // position.
    if (m_file->size() != m_size || info.lastModified() != m_modified || !m_file->seek(m_offset)) {
        finish(QStringLiteral("paused"),
               tr("Source changed or is no longer readable. Restore the original file before resuming."));
        return;
    }
    // Read again for each chunk, so a changed limit applies from the next one. Zero or less turns
    // pacing off.
    const qint64 rate = m_rate->load();
    const qint64 remaining = m_size - m_offset;
    qint64 amount = qMin(m_chunkLimit, remaining);
    if (rate > 0) {
        const qint64 limit = uploadChunkLimit(rate, m_chunkLimit);
        const qint64 now = m_budget.elapsed();
        if (now < m_nextPacket) {
            const QString id = m_id;
            const quint64 generation = m_generation;
            // The cap makes a long wait wake up early and look again, so a limit that was lifted
            // meanwhile takes effect soon.
            const int wait = int(qMin<qint64>(m_nextPacket - now, k_MaxPacingRetryMs));
            QTimer::singleShot(wait, this, [this, id, generation]() {
                // A queued timer may outlive its job, so it acts only if the same run is still
                // current.
                if (id == m_id && generation == m_generation && !m_id.isEmpty()) {
                    nextChunk();
                }
            });
            return;
        }
        amount = qMin(limit, remaining);
        // Rounds up so the average stays within the rate: 65536 bytes at 100000 bytes per second
        // need 655.36 ms and reserve 656. Counting from now, not from the old deadline, means idle
        // time does not build up into a burst.
        m_nextPacket = now + (amount * 1000 + rate - 1) / rate;
    }
    m_chunk = m_file->read(amount);
    // A short read stops before anything is sent, so the Host's offset still marks a valid place
    // to resume.
    if (m_chunk.size() != amount) {
        finish(QStringLiteral("paused"), tr("Cannot read the source file. Restore access before resuming."));
        return;
    }
    request(true, QStringLiteral("chunk"));
}

// Judges the reply to an upload sent as one request. There is no session to query afterwards, so a
// reply that leaves doubt ends as unconfirmed, and "done" needs a matching byte count and a saved
// name.
void FileTransferWorker::handleOlderUpload(int status, QNetworkReply::NetworkError error, const QString& errorText)
{
    const XmlStatus xml = xmlStatus(m_body);
    if (isXmlRejection(xml)) {
        finish(QStringLiteral("failed"), tr("Host rejected the request (%1): %2").arg(xml.code, xml.message));
        return;
    }
    if (status >= 200 && status <= 299 && error == QNetworkReply::NoError) {
        const QJsonDocument document = QJsonDocument::fromJson(m_body);
        const QJsonObject reply = document.object();
        // A successful HTTP status can still carry an explicit refusal in the body, which is a
        // definite failure and not an unconfirmed result.
        if (reply.value(QStringLiteral("status")) == QJsonValue(false)) {
            const QString hostError = jsonError(m_body);
            finish(QStringLiteral("failed"), hostError.isEmpty() ? tr("Host rejected the upload.") : hostError);
            return;
        }
        const QString savedAs = reply.value(QStringLiteral("saved_as")).toString();
        const bool confirmed = document.isObject() && reply.value(QStringLiteral("status")) == QJsonValue(true) &&
                               isNumber(reply.value(QStringLiteral("bytes")), double(m_size)) && !savedAs.isEmpty() &&
                               fitsSaved(reply.value(QStringLiteral("saved_as")), k_MaxHostFolderBytes) &&
                               fitsSaved(reply.value(QStringLiteral("dir")), k_MaxHostFolderBytes);
        if (!confirmed) {
            finish(QStringLiteral("unconfirmed"), tr("Host did not confirm a complete upload. Check its destination before retrying."));
            return;
        }
        const QString hostDigest = reply.value(QStringLiteral("sha256")).toString();
        // A newer Host must return the matching checksum. An older one may leave it out, but one
        // that is sent has to match.
        if ((m_modern || !hostDigest.isEmpty()) && hostDigest.toLatin1() != m_digest) {
            finish(QStringLiteral("unconfirmed"), tr("Host checksum did not match. Check the destination and source before retrying."));
            return;
        }
        m_destination = reply.value(QStringLiteral("dir")).toString() + QLatin1Char('/') + savedAs;
        emit progress(m_id, m_size, m_size, 0);
        finish(QStringLiteral("done"), m_modern ? tr("Uploaded and checksum verified.")
                                                : tr("Uploaded. Older Host does not verify stored content; update Host for verification."));
        return;
    }
    QString text = jsonError(m_body);
    if (text.isEmpty() && status == 404) {
        finish(QStringLiteral("failed"), noTransferApi());
        return;
    }
    if (text.isEmpty()) {
        text = uploadFailed(status, errorText);
    }
    // Status 0 means no HTTP status arrived, and a 2xx here came with a network error. In both
    // cases the whole file may have reached the Host; other statuses count as failures.
    if (status == 0 || (status >= 200 && status <= 299)) {
        finish(QStringLiteral("unconfirmed"), text + tr(" The Host may already have saved the file; check before retrying."));
    }
    else {
        finish(QStringLiteral("failed"), text);
    }
}

// Ends the current job by the first route that applies: abort the running request, hand over to
// the download side, ask the Host to drop the session, or finish locally when no session id is
// held.
void FileTransferWorker::cancel(const QString& id)
{
    if (id != m_id || m_id.isEmpty()) {
        return;
    }
    // Makes queued hashing and pacing steps stale, while clearing the callback below keeps a saved
    // session reply from being replayed after the cancel.
    m_generation++;
    m_afterCheckpoint = nullptr;
    // Set before the abort, because abort() makes the reply emit finished() and its handler must
    // already see the flag.
    m_canceled = true;
    if (QNetworkReply* reply = m_reply.data()) {
        reply->abort();
        return;
    }
    if (m_download) {
        cancelDownload();
        return;
    }
    if (m_v2 && !m_remote.isEmpty()) {
        request(false, QStringLiteral("cancel"));
        return;
    }
    finish(QStringLiteral("canceled"), tr("Canceled."));
}

// Works only with the session protocol, since a single-request upload has no offset to return to;
// for other jobs the call is ignored.
void FileTransferWorker::pause(const QString& id)
{
    if (id != m_id || m_id.isEmpty() || !m_v2) {
        return;
    }
    // Set before the abort for the same reason as in cancel(). With no request running, for
    // example during hashing or a pacing wait, the job finishes directly below.
    m_paused = true;
    if (QNetworkReply* reply = m_reply.data()) {
        reply->abort();
        return;
    }
    finish(QStringLiteral("paused"), tr("Paused. Resume checks the Host's received offset."));
}
