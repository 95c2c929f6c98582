// The download and listing side of FileTransferWorker: a download reads an immutable host
// snapshot in paced, individually verified pieces into the crash-safe download storage,
// publishes the verified file and releases the snapshot; the browser worker's listings and
// folder manifests go back to the queue as `browsed`.

#include "filetransferworker.h"

#include "filedownloadstorage.h"
#include "transferprotocol.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkProxy>

#include <exception>

using namespace transfer_protocol;

// Opens the local storage first and contacts the host only if work is left after the local checks.
// Their order matters: a file already complete is reported as done even when a cancel was asked
// for, and a directory entry ends here without any host request.
void FileTransferWorker::startDownload(bool cancelRemote)
{
    m_v2 = true;
    m_durable = true;
    m_canceled = cancelRemote;
    try {
        m_download = std::make_unique<FileDownloadStorage>(
            m_id, detail("local_root"), detail("local_relative"), detail("conflict"), detail("group_id"),
            detail("group_name"), directoryEntry(), detail("recovery_root"),
            m_details.value(QStringLiteral("destination_regrant")).toBool(), false);
        m_destination = m_download->target();
        if (m_download->complete()) {
            finish(QStringLiteral("done"), tr("Recovered verified local completion."));
            return;
        }
        if (cancelRemote) {
            m_download->cancel();
            // Without a remote id there is no known host snapshot to release, so the cancel ends
            // locally.
            if (m_remote.isEmpty()) {
                finish(QStringLiteral("canceled"), tr("Download canceled."));
            }
            else {
                request(false, QStringLiteral("release"));
            }
            return;
        }
        if (directoryEntry()) {
            m_download->makeDirectory();
            finish(QStringLiteral("done"), tr("Local folder created."));
            return;
        }
        if (m_download->skipped()) {
            finish(QStringLiteral("skipped"), tr("Skipped existing local file."));
            return;
        }
        m_download->validateDownload();
    }
    catch (const std::exception& e) {
        // A storage failure at this stage pauses the transfer before any request has been sent;
        // failures in later steps end as interrupted.
        finish(QStringLiteral("paused"), QString::fromUtf8(e.what()));
        return;
    }
    emit state(m_id, QStringLiteral("checking"), tr("Preparing an immutable Host download snapshot…"), m_destination);
    request(false, QStringLiteral("download"));
}

// Takes the reply to each download request. The first reply fixes the snapshot's identity and is
// checkpointed, the continuation starts the reads, and each read reply appends one piece and asks
// for the next through nextDownloadChunk.
void FileTransferWorker::handleDownload(const QJsonObject& object, int status, QNetworkReply::NetworkError error,
                                        const QString& errorText)
{
    if (m_action == QLatin1String("release")) {
        finish(QStringLiteral("done"), tr("Downloaded and checksum verified."));
        return;
    }
    // Tested before the general failure check, which would otherwise report a vanished snapshot as
    // a mere interruption.
    if (status == 404 || object.value(QStringLiteral("state")) == QJsonValue(QStringLiteral("released"))) {
        finish(QStringLiteral("unconfirmed"), tr("Download snapshot expired or was released. Refresh Host files and "
                                                 "select a new download."));
        return;
    }
    if (status != 200 || error != QNetworkReply::NoError || !m_error.isEmpty() ||
        object.value(QStringLiteral("status")) != QJsonValue(true)) {
        finish(QStringLiteral("interrupted"), replyReason(status, error, errorText));
        return;
    }
    const QJsonValue id = object.value(QStringLiteral("id"));
    const QJsonValue sha256 = object.value(QStringLiteral("sha256"));
    const QJsonValue bytes = object.contains(QStringLiteral("bytes")) ? object.value(QStringLiteral("bytes"))
                                                                      : QJsonValue(-1);
    // Until an id and digest are known, only their form is checked; afterwards each reply must
    // repeat both. Path and version must always match the requested ones, so pieces of two
    // different snapshots cannot be mixed in one file.
    const bool sameSnapshot =
        isSessionId(id) && (m_remote.isEmpty() || id.toString() == m_remote) && isDigest(sha256) &&
        isNumber(bytes, double(m_size)) &&
        object.value(QStringLiteral("path")) == QJsonValue(detail("remote_path")) &&
        object.value(QStringLiteral("version")) == QJsonValue(detail("remote_version")) &&
        (m_originalDigest.isEmpty() || sha256.toString().toLatin1() == m_originalDigest);
    if (!sameSnapshot) {
        finish(QStringLiteral("interrupted"), tr("Download snapshot identity changed."));
        return;
    }
    const QByteArray digest = sha256.toString().toLatin1();
    try {
        m_download->bind(m_size, digest);
        // A new identity goes out through the checkpoint before any piece is read. The
        // continuation passes the same reply in again; by then id and digest match, so this block
        // is skipped and the download goes on.
        if (id.toString() != m_remote || m_originalDigest.isEmpty()) {
            m_remote = id.toString();
            m_originalDigest = digest;
            m_digest = digest;
            // The continuation can outlive this call, so it holds its own copy instead of the
            // caller's reference.
            const QString errorCopy = errorText;
            m_afterCheckpoint = [this, object, errorCopy]() {
                handleDownload(object, 200, QNetworkReply::NoError, errorCopy);
            };
            emit checkpoint(m_id, m_remote, digest, m_generation, true, m_size);
            return;
        }
        if (m_action == QLatin1String("download")) {
            m_elapsed.start();
            // A resumed download starts at a nonzero offset; remembering it keeps earlier bytes
            // out of the speed.
            m_startOffset = m_download->offset();
            emit resumable(m_id, true);
            nextDownloadChunk();
            return;
        }
        // "read": the piece must be exactly the one asked for, and match its own digest.
        QByteArray piece;
        if (!readPiece(object, m_download->offset(), m_pieceSize, &piece)) {
            finish(QStringLiteral("interrupted"), tr("Invalid download chunk."));
            return;
        }
        m_download->append(m_download->offset(), piece);
        const qint64 offset = m_download->offset();
        const qint64 ms = m_elapsed.isValid() ? m_elapsed.elapsed() : 0;
        // Average bytes per second since this run began: from offset 1,000,000 to 3,000,000 in 500
        // ms gives 4,000,000. Below 1 ms it reports 0 and avoids dividing by zero.
        const double speed = ms >= 1 ? double(offset - m_startOffset) * 1000.0 / double(ms) : 0.0;
        emit progress(m_id, offset, m_size, speed);
    }
    catch (const std::exception& e) {
        finish(QStringLiteral("interrupted"), QString::fromUtf8(e.what()));
        return;
    }
    nextDownloadChunk();
}

// Requests one piece at a time, since the next call follows the append of the previous piece. When
// the offset equals the size, as it does at once for an empty file, it publishes the file instead.
void FileTransferWorker::nextDownloadChunk()
{
    if (!m_download) {
        return;
    }
    const qint64 offset = m_download->offset();
    if (offset == m_size) {
        try {
            // Finishes the local file before the release request, so the host snapshot is not
            // given up while finishing can still fail.
            m_download->finish();
            m_destination = m_download->target();
        }
        catch (const std::exception& e) {
            finish(QStringLiteral("interrupted"), QString::fromUtf8(e.what()));
            return;
        }
        emit progress(m_id, m_size, m_size, 0);
        request(false, QStringLiteral("release"));
        return;
    }
    // Read once per call, so piece size and pacing use the same rate; a rate of 0 or less means no
    // pacing.
    const qint64 rate = m_rate->load();
    const qint64 count = downloadPieceSize(rate, m_size - offset);
    if (rate > 0) {
        const qint64 now = m_budget.elapsed();
        if (now < m_nextPacket) {
            const quint64 generation = m_generation;
            // The capped wait makes a long pause run in short steps, and each step reads the rate
            // again, so lifting the limit takes effect soon.
            const int wait = int(qMin<qint64>(m_nextPacket - now, k_MaxPacingRetryMs));
            QTimer::singleShot(wait, this, [this, generation]() {
                // A timer left over from an earlier transfer sees a different generation and does
                // nothing.
                if (generation == m_generation && m_download) {
                    nextDownloadChunk();
                }
            });
            return;
        }
        // Rounds up so that the pause is never too short: 1000 bytes at 300 bytes per second give
        // 3334 ms. Counting from now means idle time is not saved up for a later burst.
        m_nextPacket = now + (count * 1000 + rate - 1) / rate;
    }
    emit state(m_id, QStringLiteral("downloading"), tr("Receiving verified snapshot…"), m_destination);
    m_offset = offset;
    // Kept for the reply, whose piece is checked against this size.
    m_pieceSize = count;
    request(false, QStringLiteral("read"));
}

// Completion wins over cancellation. Otherwise the local storage is cancelled first, and the host
// is asked to release its snapshot only if a remote id is known.
void FileTransferWorker::cancelDownload()
{
    if (!m_download) {
        finish(QStringLiteral("canceled"), tr("Download canceled."));
        return;
    }
    try {
        if (m_download->complete()) {
            finish(QStringLiteral("done"), tr("Download already completed and verified."));
            return;
        }
        m_download->cancel();
    }
    catch (const std::exception& e) {
        finish(QStringLiteral("interrupted"), QString::fromUtf8(e.what()));
        return;
    }
    if (m_remote.isEmpty()) {
        finish(QStringLiteral("canceled"), tr("Download canceled."));
    }
    else {
        request(false, QStringLiteral("release"));
    }
}

void FileTransferWorker::browse(const QString& id, const QVariantMap& target, const QSslConfiguration& ssl,
                                const QString& path, bool manifest, qint64 offset)
{
    // Ends whatever the worker was doing while the old id is still set; raising the generation
    // then disarms its pending pacing timers.
    finish(QStringLiteral("canceled"), tr("Client closed. Retained Host sessions expire automatically."));
    m_generation++;
    m_id = id;
    m_target = target;
    m_ssl = ssl;
    m_canceled = false;
    m_paused = false;
    // A negative offset is raised to 0.
    m_details = { { QStringLiteral("browse_path"), path }, { QStringLiteral("browse_offset"), qMax<qint64>(0, offset) } };
    m_v2 = true;
    m_remote.clear();
    m_originalDigest.clear();
    m_destination.clear();
    m_nam = new QNetworkAccessManager(this);
    m_nam->setProxy(QNetworkProxy::NoProxy);
    request(false, manifest ? QStringLiteral("manifest") : QStringLiteral("browse"));
}

// Answers a browse or manifest request with exactly one browsed signal, carrying either the host's
// object or a map with an error text.
void FileTransferWorker::handleListing(const QJsonObject& object, int status, QNetworkReply::NetworkError error,
                                       const QString& errorText)
{
    if (status == 200 && error == QNetworkReply::NoError && m_error.isEmpty() &&
        object.value(QStringLiteral("status")) == QJsonValue(true) && object.value(QStringLiteral("entries")).isArray()) {
        emit browsed(m_id, object.toVariantMap());
    }
    else {
        // A 404 without a JSON error is taken as a host that lacks the transfer API; one with an
        // error text gets the ordinary reply reason.
        const bool noApi = status == 404 && m_error.isEmpty() && jsonError(m_body).isEmpty();
        emit browsed(m_id, { { QStringLiteral("error"), noApi ? noTransferApi() : replyReason(status, error, errorText) } });
    }
    // Ends as done even after a failed listing, because the error has already travelled in the
    // browsed map.
    finish(QStringLiteral("done"), QString());
}
