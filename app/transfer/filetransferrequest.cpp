// The request layer of FileTransferWorker: one HTTPS request of the transfer API at a time,
// pinned to the host certificate of the target, guarded by the connection, idle and
// finalization timers, with a capped reply body, and the outcome of every finished reply.

#include "filetransferworker.h"

#include "filedownloadstorage.h"
#include "service/corvantisapihelpers.h"
#include "transferprotocol.h"
#include "uploadsource.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QSslCertificate>

using namespace transfer_protocol;

// Sends one request, watches it through its signals, and turns the finished reply into the next
// step or the end of the job. request() resets the per-request state, sends, and ties every signal
// to the reply and action it was made for, so that late signals are dropped by isCurrent().
// onFinished() settles cancel, pause and certificate questions before anything in the reply is
// used, then passes it to the listing, download, upload or settings handlers, which are free to
// send again because m_reply is already cleared. finish() ends the job once: it empties m_id, and
// a second call returns at once.
std::atomic<double> FileTransferWorker::s_timeScale { 1.0 };

// The rate lives in a shared atomic because UploadSource gets the same pointer; a new rate has to
// be stored into it, not put in its place.
FileTransferWorker::FileTransferWorker(QObject* parent)
    : QObject(parent), m_rate(std::make_shared<std::atomic<qint64>>(0))
{
}

FileTransferWorker::~FileTransferWorker() = default;

void FileTransferWorker::setTimeScale(double scale)
{
    s_timeScale = scale;
}

QString FileTransferWorker::jsonError(const QByteArray& body)
{
    return transfer_protocol::jsonError(body);
}

// The most specific reason wins: the JSON error of the body, then the error set locally, then the
// HTTP status, then Qt's text. Status 404 with the text "Not Found" gives "HTTP 404 Not Found",
// and with an empty text the trim leaves "HTTP 404".
QString FileTransferWorker::replyReason(int status, QNetworkReply::NetworkError error, const QString& errorText) const
{
    const QString hostError = jsonError(m_body);
    if (!hostError.trimmed().isEmpty()) {
        return hostError;
    }
    if (!m_error.isEmpty()) {
        return m_error;
    }
    if (status >= 300) {
        return QStringLiteral("HTTP %1 %2").arg(status).arg(errorText).trimmed();
    }
    if (error != QNetworkReply::NoError && !errorText.trimmed().isEmpty()) {
        return errorText;
    }
    return tr("the Host's reply was not valid");
}

QString FileTransferWorker::noTransferApi()
{
    return tr("This Host does not offer file transfer. It needs Corvantis Host with file transfer enabled in its "
              "Web UI.");
}

QString FileTransferWorker::uploadFailed(int status, const QString& errorText)
{
    const QString reason = errorText.trimmed();
    return tr("Upload failed (HTTP %1): %2")
        .arg(status)
        .arg(reason.isEmpty() ? tr("the Host gave no reason") : reason);
}

// Writes through the shared atomic, then restarts the pacing clock and packet mark so that time
// counted under the old rate does not carry over into the new one.
void FileTransferWorker::setRate(qint64 bytesPerSecond)
{
    m_rate->exchange(bytesPerSecond);
    m_budget.start();
    m_nextPacket = 0;
}

// Starting a timer that already runs restarts its full interval, which is how progress pushes the
// idle limit back. The floor of 1 ms matters for small scales: 500 ms at 0.001 is 0.5, cut to 0,
// and a timer of 0 would fire at once.
void FileTransferWorker::startTimer(QTimer* timer, int ms)
{
    if (timer != nullptr) {
        timer->start(qMax(1, int(double(ms) * s_timeScale.load())));
    }
}

// Gives a null certificate when the target holds no readable PEM text. Callers must test for that
// before comparing, because two null certificates are equal.
QSslCertificate FileTransferWorker::pinned() const
{
    const QList<QSslCertificate> certificates =
        QSslCertificate::fromData(m_target.value(QStringLiteral("certificate")).toString().toUtf8(), QSsl::Pem);
    return certificates.isEmpty() ? QSslCertificate() : certificates.first();
}

// Both must match: the reply may have been replaced or cleared, and the action tells which step
// the signal was connected for.
bool FileTransferWorker::isCurrent(QNetworkReply* reply, const QString& action) const
{
    return m_reply == reply && m_action == action;
}

// Overwrites m_reply without aborting what it held, so the previous request must have finished. An
// empty action means the whole-file upload when upload is set, and the settings query otherwise.
void FileTransferWorker::request(bool upload, const QString& action)
{
    m_action = action;
    m_upload = upload;
    m_body.clear();
    m_error.clear();
    m_pinVerified = false;

    RequestParams params;
    params.name = m_name;
    params.sessionId = m_remote;
    params.requestId = m_id;
    params.offset = m_offset;
    if (action == QLatin1String("read")) {
        params.count = m_pieceSize;
    }
    // A listing has its own path and page offset in the job details; the transfer's m_offset does
    // not apply to it.
    if (action == QLatin1String("browse") || action == QLatin1String("manifest")) {
        params.browsePath = m_details.value(QStringLiteral("browse_path")).toString();
        params.offset = m_details.value(QStringLiteral("browse_offset")).toLongLong();
    }
    const Request wire = buildRequest(upload && action.isEmpty(), action, params);

    QNetworkRequest req(requestUrl(m_target, wire));
    req.setSslConfiguration(m_ssl);
    // A redirect is not followed but comes back as its 3xx status, so the request stays with the
    // host whose certificate is pinned.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    req.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    req.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    req.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    req.setRawHeader("Accept", "application/json");
    req.setRawHeader("Connection", "close");

    // The type and length set here hold for the whole-file upload; a request with an action
    // replaces both with those of its own body further down.
    if (upload) {
        // Lets Qt stream the body instead of holding the file in memory. A sequential body then
        // needs the explicit content length.
        req.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
        req.setHeader(QNetworkRequest::ContentLengthHeader, m_size);
        req.setRawHeader("X-File-SHA256", m_digest);
        // Without m_v2 the file travels in this one request, so the speed clock starts with it.
        // With m_v2 the clock is left alone, as a transfer spans several requests.
        if (!m_v2) {
            m_elapsed.start();
            m_progressTimer.start();
        }
        emit state(m_id, QStringLiteral("uploading"),
                   m_modern ? tr("Uploading…") : tr("Uploading to an older Host; storage verification is unavailable."),
                   m_destination);
    }

    // Forces a new connection and handshake. Qt does not emit encrypted() on a reused connection,
    // and without that signal the connection timer would not be stopped nor the pin checked in
    // onEncrypted().
    m_nam->clearConnectionCache();

    QNetworkReply* reply = nullptr;
    if (!action.isEmpty()) {
        QByteArray body;
        if (action == QLatin1String("create") || action == QLatin1String("plan")) {
            body = sessionRequestBody(m_id, m_name, m_size, m_digest, m_details);
        }
        else if (action == QLatin1String("download")) {
            body = downloadRequestBody(m_id, m_remote, detail("remote_path"), detail("remote_version"));
        }
        else if (action == QLatin1String("chunk")) {
            body = m_chunk;
        }
        req.setHeader(QNetworkRequest::ContentTypeHeader, wire.contentType);
        req.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        // onUploadProgress() uses m_pieceSize as the upper bound of the bytes sent in this
        // request. For "read" it is the count asked of the host and must survive.
        if (action != QLatin1String("read")) {
            m_pieceSize = body.size();
        }
        reply = isGetAction(action) ? m_nam->sendCustomRequest(req, "GET", body) : m_nam->post(req, body);
        if (action == QLatin1String("complete")) {
            emit state(m_id, QStringLiteral("finalizing"), tr("Host is saving and verifying the file…"), m_destination);
        }
    }
    else if (upload) {
        // The source reads from m_file through a plain pointer, so both have to outlive the reply.
        // Opening it unbuffered keeps QIODevice from reading ahead of what the network asks for.
        m_source = std::make_unique<UploadSource>(m_file.get(), m_rate);
        m_source->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        reply = m_nam->post(req, m_source.get());
    }
    else {
        reply = m_nam->get(req);
    }
    m_reply = reply;

    // The timers are children of the reply and go with it. Each is bound to this reply and action,
    // so a timeout that comes late cannot abort a newer request.
    auto* connection = new QTimer(reply);
    auto* idle = new QTimer(reply);
    auto* finalization = new QTimer(reply);
    for (QTimer* timer : { connection, idle, finalization }) {
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, reply, action]() { onTimeout(reply, action); });
    }
    m_connectionTimer = connection;
    m_idleTimer = idle;
    m_finalizationTimer = finalization;
    // Only the connection limit runs at first; the idle and finalization limits start once the
    // handshake is done.
    startTimer(connection, k_ConnectionTimeoutMs);

    connect(reply, &QNetworkReply::sslErrors, this,
            [this, reply, action](const QList<QSslError>& errors) { onSslErrors(reply, action, errors); });
    connect(reply, &QNetworkReply::encrypted, this, [this, reply, action]() { onEncrypted(reply, action); });
    connect(reply, &QNetworkReply::uploadProgress, this,
            [this, reply, action](qint64 sent, qint64) { onUploadProgress(reply, action, sent); });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, action]() { onReadyRead(reply, action); });
    connect(reply, &QNetworkReply::finished, this, [this, reply, action]() { onFinished(reply, action); });
}

void FileTransferWorker::onTimeout(QNetworkReply* reply, const QString& action)
{
    if (!isCurrent(reply, action)) {
        return;
    }
    // Set before abort(), which emits finished() and so brings onFinished() to read this text.
    m_error = tr("Transfer timed out without network progress.");
    reply->abort();
}

void FileTransferWorker::onSslErrors(QNetworkReply* reply, const QString& action, const QList<QSslError>& errors)
{
    if (!isCurrent(reply, action)) {
        return;
    }
    const QSslCertificate pin = pinned();
    QSslCertificate peer = reply->sslConfiguration().peerCertificate();
    if (peer.isNull() && !errors.isEmpty()) {
        // Qt may report the errors before the reply's configuration carries the peer.
        peer = errors.first().certificate();
    }
    // The null test is needed because a target without a certificate and an unreported peer are
    // both null and would compare equal. Only the errors listed in this signal are ignored.
    if (!pin.isNull() && peer == pin) {
        // The host's certificate is self-signed: trusted only because it is exactly the pin.
        reply->ignoreSslErrors(errors);
        return;
    }
    m_pinVerified = false;
    m_error = tr("Host certificate changed. Check the Host and pair again.");
    reply->abort();
}

// sslErrors() is not emitted for a certificate that passes the normal chain check, so the pin is
// compared here as well, for every handshake. Qt emits this signal before any request data is
// sent, so an abort here keeps the file and the job details from a different host.
void FileTransferWorker::onEncrypted(QNetworkReply* reply, const QString& action)
{
    if (!isCurrent(reply, action)) {
        return;
    }
    const QSslCertificate pin = pinned();
    m_pinVerified = !pin.isNull() && reply->sslConfiguration().peerCertificate() == pin;
    if (!m_pinVerified) {
        m_error = tr("Host certificate changed. Check the Host and pair again.");
        reply->abort();
        return;
    }
    m_connectionTimer->stop();
    startTimer(m_idleTimer, k_IdleTimeoutMs);
    // The host may stay silent for long while it works on these two, so the idle limit just
    // started is replaced by one that depends on the file size. The finalization timer gets the
    // same span but is not extended by incoming data.
    if (action == QLatin1String("complete") || action == QLatin1String("download")) {
        const int ms = finalizationTimeoutMs(m_size);
        startTimer(m_idleTimer, ms);
        startTimer(m_finalizationTimer, ms);
    }
}

// Average bytes per second since the clock started, 0 before that. Bytes the host already had are
// left out with m_v2: a start at 4,000,000 and a position of 6,000,000 after 2,000 ms give
// 2,000,000 * 1000 / 2000 = 1,000,000.
qint64 FileTransferWorker::currentSpeed() const
{
    const qint64 ms = m_elapsed.isValid() ? m_elapsed.elapsed() : 0;
    if (ms <= 0) {
        return 0;
    }
    qint64 moved = m_uploaded;
    if (m_v2 && m_startOffset >= 0) {
        moved -= m_startOffset;
    }
    return moved * 1000 / ms;
}

void FileTransferWorker::onUploadProgress(QNetworkReply* reply, const QString& action, qint64 sent)
{
    if (!isCurrent(reply, action) || !m_upload) {
        return;
    }
    // With m_v2 the signal counts only this request's body: offset 8,000,000 plus 250,000 sent is
    // position 8,250,000. The bound keeps the position inside the current piece.
    const qint64 position = m_v2 ? m_offset + qBound<qint64>(0, sent, m_pieceSize) : sent;
    // Only a position that moves forward extends the idle limit; a repeated signal without new
    // bytes does not keep a stalled upload alive.
    if (position > m_uploaded) {
        startTimer(m_idleTimer, k_IdleTimeoutMs);
    }
    m_uploaded = qBound<qint64>(0, position, m_size);
    // At most one progress signal per 150 ms, except that reaching the full size is always
    // reported.
    if (!m_progressTimer.isValid() || m_progressTimer.elapsed() >= 150 || m_uploaded == m_size) {
        emit progress(m_id, m_uploaded, m_size, double(currentSpeed()));
        m_progressTimer.start();
    }
    // The last byte has left and the host now stores the file, so a longer idle limit applies. The
    // finalization timer starts only once, or repeated signals would keep moving the overall
    // limit.
    if (!m_v2 && sent >= m_size) {
        startTimer(m_idleTimer, k_FinalizationTimeoutMs);
        if (!m_finalizationTimer->isActive()) {
            startTimer(m_finalizationTimer, k_FinalizationTimeoutMs);
        }
        emit state(m_id, QStringLiteral("finalizing"), tr("Host is saving and verifying the file…"), m_destination);
    }
}

// Reads at most one byte past the cap, and that byte is what proves a reply too large. With a cap
// of 100 and 90 bytes held, up to 11 are read: 100 in total pass, 101 fail.
bool FileTransferWorker::appendBody(QNetworkReply* reply)
{
    const qint64 cap = replyCap(m_action);
    const qint64 room = cap + 1 - m_body.size();
    if (room > 0) {
        m_body += reply->read(room);
    }
    return m_body.size() <= cap;
}

void FileTransferWorker::onReadyRead(QNetworkReply* reply, const QString& action)
{
    if (!isCurrent(reply, action)) {
        return;
    }
    startTimer(m_idleTimer, k_IdleTimeoutMs);
    if (!appendBody(reply) || reply->bytesAvailable() > 0) {
        m_error = tr("Host response is too large.");
        reply->abort();
    }
}

// The order of the checks decides the outcome: canceled download, pause, canceled upload session,
// the reply to a cancel, other cancels, pin, and only then the content. Moving the pin check up
// would turn cancels and pauses into failures whenever the connection broke.
void FileTransferWorker::onFinished(QNetworkReply* reply, const QString& action)
{
    if (!isCurrent(reply, action)) {
        return;
    }
    for (QTimer* timer : { m_connectionTimer.data(), m_idleTimer.data(), m_finalizationTimer.data() }) {
        if (timer != nullptr) {
            timer->stop();
        }
    }
    // Takes the remaining bytes under the same cap. A reply that is already closed is not read,
    // and an error noted before its abort stays in place.
    if (reply->isOpen() && (!appendBody(reply) || reply->bytesAvailable() > 0)) {
        m_error = tr("Host response is too large.");
    }

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = CorvantisApiHelpers::replyFailureText(reply);
    const QSslCertificate peer = reply->sslConfiguration().peerCertificate();
    const QSslCertificate pin = pinned();
    // A failed reply may no longer carry the peer certificate, so a pin verified during its
    // handshake still counts. A certificate that is present and differs never does.
    const bool pinnedReply =
        !pin.isNull() && (peer == pin || (m_pinVerified && error != QNetworkReply::NoError && peer.isNull()));

    // Deleted later because this runs inside the reply's own signal. m_reply is cleared first so
    // that the branches below can call request().
    reply->deleteLater();
    m_reply = nullptr;
    const bool upload = m_upload;

    if (m_download && m_canceled) {
        // A canceled download ends with the snapshot's release, or cancels its storage now.
        if (action == QLatin1String("release")) {
            finish(QStringLiteral("canceled"), tr("Download canceled."));
        }
        else {
            cancelDownload();
        }
        return;
    }
    // Drops the reply unread, even a successful one.
    if (m_paused) {
        finish(QStringLiteral("paused"), tr("Paused. Resume checks the Host's received offset."));
        return;
    }
    if (m_canceled && m_v2 && !m_download) {
        if (action == QLatin1String("lookup")) {
            if (pinnedReply) {
                dispatchSessionReply(parseObject(m_body), status, error, errorText);
            }
            else {
                finish(QStringLiteral("canceled"), tr("Canceled locally; Host cancellation could not be verified."));
            }
            return;
        }
        // The running step has ended, so the host is now told to cancel, and that reply comes back
        // here with the action "cancel". Without a session id there is nothing to cancel on the
        // host, and the general cancel branch below ends the job.
        if (action != QLatin1String("cancel") && !m_remote.isEmpty()) {
            request(false, QStringLiteral("cancel"));
            return;
        }
    }
    if (action == QLatin1String("cancel") && !m_download) {
        if (pinnedReply) {
            dispatchSessionReply(parseObject(m_body), status, error, errorText);
        }
        else {
            finish(QStringLiteral("canceled"),
                   tr("Stopped locally; Host cancellation could not be verified. Retained data will expire."));
        }
        return;
    }
    if (m_canceled) {
        finish(QStringLiteral("canceled"),
               upload ? tr("Canceled. The Host may already have saved this file; check before retrying.") : tr("Canceled."));
        return;
    }
    // From here on the status and body may be used, so a reply not proven to come from the pinned
    // host ends the job first.
    if (!pinnedReply) {
        finish(QStringLiteral("failed"),
               m_error.isEmpty() ? tr("Could not establish the pinned Host connection. Check connectivity and pairing.")
                                 : m_error);
        return;
    }
    // Goes on even when m_error is set; replyReason() can still supply that text to the handlers.
    if (!action.isEmpty()) {
        dispatchSessionReply(parseObject(m_body), status, error, errorText);
        return;
    }
    if (!m_error.isEmpty()) {
        // An upload that broke off may still have been stored, hence "unconfirmed" and not
        // "failed".
        finish(upload ? QStringLiteral("unconfirmed") : QStringLiteral("failed"), m_error);
        return;
    }
    if (upload) {
        handleOlderUpload(status, error, errorText);
    }
    else {
        handleSettings(status, error, errorText);
    }
}

// Chooses by m_action, so it must run before another request() changes it. Listings come first,
// whether or not a download is set.
void FileTransferWorker::dispatchSessionReply(const QJsonObject& object, int status, QNetworkReply::NetworkError error,
                                              const QString& errorText)
{
    if (m_action == QLatin1String("browse") || m_action == QLatin1String("manifest")) {
        handleListing(object, status, error, errorText);
    }
    else if (m_download) {
        handleDownload(object, status, error, errorText);
    }
    else {
        handleUploadSession(object, status, error, errorText);
    }
}

// Holds the next step back until the recovery state is stored. The step is kept before the signal
// goes out, because a directly connected receiver may answer through checkpointSaved() while the
// signal is still being emitted.
void FileTransferWorker::waitForCheckpoint(std::function<void()> next)
{
    m_afterCheckpoint = std::move(next);
    emit checkpoint(m_id, m_remote, m_digest, m_generation, m_durable, m_size);
}

// An answer for another job or an older generation is ignored, as is one nobody waits for.
void FileTransferWorker::checkpointSaved(const QString& id, quint64 generation, bool saved)
{
    if (id != m_id || generation != m_generation || !m_afterCheckpoint) {
        return;
    }
    // Moved out and cleared before the call, since next() may itself wait for a new checkpoint,
    // which clearing afterwards would erase.
    std::function<void()> next = std::move(m_afterCheckpoint);
    m_afterCheckpoint = nullptr;
    if (saved) {
        next();
    }
    else {
        finish(QStringLiteral("paused"),
               tr("Cannot save transfer recovery state. Restore local storage and restart the Client before resuming."));
    }
}

// Does nothing without a current job. The new generation makes outstanding checkpoint answers
// stale.
void FileTransferWorker::finish(const QString& outcome, const QString& message)
{
    if (m_id.isEmpty()) {
        return;
    }
    m_generation++;
    m_afterCheckpoint = nullptr;
    QString result = outcome;
    // With a session id or an earlier digest there is something to resume from, so "failed" is
    // reported as "interrupted"; other outcomes pass unchanged.
    if (result == QLatin1String("failed") && (!m_remote.isEmpty() || !m_originalDigest.isEmpty())) {
        result = QStringLiteral("interrupted");
    }
    const QString id = m_id;
    m_id.clear();
    // Disconnected before the abort, or its finished() would lead back into onFinished().
    if (QNetworkReply* reply = m_reply.data()) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        m_reply = nullptr;
    }
    if (m_nam) {
        m_nam->deleteLater();
        m_nam = nullptr;
    }
    if (m_source) {
        // The aborted reply may still hold the body device (and it the file) until deleted.
        m_source->stop();
        m_source.release()->deleteLater();
        m_file.release()->deleteLater();
    }
    m_file.reset();
    m_hash.reset();
    m_download.reset();
    // Sent last, with the saved id, when the state is already cleared, so a receiver can start the
    // next job from here.
    emit completed(id, result, message, m_destination);
}
