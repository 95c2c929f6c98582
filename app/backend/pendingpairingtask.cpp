/*
 * Pairs with one host on a worker thread, using a copy of its record, and reports the outcome to
 * the manager through queued signals. run() calls pair(), which loops over attempts: a PIN gets
 * one, credentials get several because a host that is still starting may refuse or fail at first.
 * Exceptions go to handleHttpError() or handleNetworkError(), which either emit the final text or
 * leave a fallback text that the loop emits once the attempts are used up. A cancellation noticed
 * between the blocking steps ends the task without a result.
 */
#include "pendingpairingtask.h"

#include "computermanager.h"
#include "nvhttp.h"
#include "nvpairingmanager.h"

#include <QDebug>
#include <QReadLocker>
#include <QWriteLocker>

#include <exception>

static constexpr int k_StatusUnauthorized = 401;

PendingPairingTask::PendingPairingTask(ComputerManager* computerManager, const std::shared_ptr<NvComputer>& computer,
                                       QString pin, std::shared_ptr<RequestCancellation> cancellation)
    : m_PairedHost(std::make_shared<NvComputer>()), m_Pin(std::move(pin)), m_Cancellation(std::move(cancellation))
{
    {
        // Copied under the read lock so that the snapshot is one consistent state. What pairing
        // writes later goes to this copy and not to the live record.
        QReadLocker locker(&computer->lock);
        m_Snapshot = std::make_shared<NvComputer>(*computer);
    }
    m_Computer = m_Snapshot.get();

    // The handlers keep what they judge a result by, so that it can be judged after the task
    // itself is gone. The live record is held weakly: a deleted host drops the result.
    std::weak_ptr<NvComputer> live = computer;
    std::shared_ptr<NvComputer> snapshot = m_Snapshot;
    std::shared_ptr<NvComputer> pairedHost = m_PairedHost;
    std::shared_ptr<RequestCancellation> flag = m_Cancellation;
    QString input = m_Pin;
    // Queued, so the handler runs on the manager's thread and not on the worker. The pointer
    // carried by the signal is ignored in favour of the captured snapshot, and live.lock() gives
    // null when the host was deleted in the meantime.
    connect(this, &PendingPairingTask::pairingCompleted, computerManager,
            [computerManager, flag, live, snapshot, pairedHost, input](NvComputer*, QString error) {
                computerManager->handlePairingResult(flag, live.lock(), snapshot, pairedHost, input, error);
            }, Qt::QueuedConnection);
    connect(this, &PendingPairingTask::pairingCredentialsRequired, computerManager,
            [computerManager, flag](QString hostUuid, QString probeAddress, QString message) {
                computerManager->handlePairingCredentialsRequired(flag, hostUuid, probeAddress, message);
            }, Qt::QueuedConnection);
}

// 415 and 501 count whatever their text; 405, 404 and 400 have other causes too, so their text
// decides. A 404 "Pair handler not found" is a rejection, while a plain 404 "Not Found" lacks
// "pair", gives false and is left to the caller's retry list.
bool PendingPairingTask::isExplicitCredentialRejection(int statusCode, const QString& statusMessage)
{
    const QString message = statusMessage.toLower();
    switch (statusCode) {
    case 415:
    case 501:
        return true;
    case 405:
        return message.contains("not allowed") || message.contains("not supported");
    case 404:
        return message.contains("not found") && message.contains("pair");
    case 400:
        return message.contains("auth=pin") || message.contains("pin-only") ||
               message.contains("pin required");
    default:
        return false;
    }
}

void PendingPairingTask::emitCredentialsRejected()
{
    QString uuid;
    QString probeAddress;
    {
        QReadLocker locker(&m_Snapshot->lock);
        uuid = m_Snapshot->uuid;
        // The first address that is not empty wins, in this order: with no manual address but both
        // a remote and a local one, the remote one is reported. If all are empty, probeAddress
        // stays empty.
        for (const NvAddress& address : { m_Snapshot->manualAddress, m_Snapshot->remoteAddress,
                                          m_Snapshot->activeAddress, m_Snapshot->localAddress }) {
            if (!address.address().isEmpty()) {
                probeAddress = address.address();
                break;
            }
        }
    }
    const QString text = tr("Pairing failed: Invalid username or password. Please check your credentials and try again.");
    // Both signals are queued to the same manager, so the request for credentials is handled
    // before the completion that ends this pairing.
    emit pairingCredentialsRequired(uuid, probeAddress, text);
    emit pairingCompleted(m_Computer, text);
}

PendingPairingTask::AttemptOutcome
PendingPairingTask::handleHttpError(const GfeHttpResponseException& e, bool usingCredentials,
                                    QString& fallback)
{
    const int status = e.getStatusCode();
    const QString message = e.statusMessage();
    const QString httpText = tr("Pairing failed (HTTP %1). Please try again.").arg(status);

    // A PIN is good for this one attempt, so the host's error is reported at once instead of being
    // retried.
    if (!usingCredentials) {
        emit pairingCompleted(m_Computer, tr("GeForce Experience returned error: %1").arg(e.toQString()));
        return AO_DONE;
    }
    // No retry can help, and the credentials must not go to whoever answers now.
    const auto* certificate = dynamic_cast<const HostCertificateException*>(&e);
    if (certificate && certificate->kind() == HostCertificateException::HC_IDENTITY_CHANGED) {
        emit pairingCompleted(m_Computer, HostCertificateException::identityChangedMessage());
        return AO_DONE;
    }
    // This 401 concerns the certificate and not the password. It has to be tested before the
    // general 401 below, which would tell the user that the credentials are wrong.
    if (status == k_StatusUnauthorized && message == QLatin1String("Server certificate mismatch")) {
        fallback = tr("Pairing failed. Please try again once the host is ready.");
        return AO_RETRY;
    }
    if (status == k_StatusUnauthorized) {
        emitCredentialsRejected();
        return AO_DONE;
    }
    // Must precede the switch: 400, 404 and 405 are retried there, which would repeat a request
    // that this host can never accept.
    if (isExplicitCredentialRejection(status, message)) {
        emit pairingCompleted(m_Computer, tr("This Sunshine host does not support username/password authentication. Please enable 'AuthMethod = SQLITE' in the host's Sunshine configuration, or use manual pairing."));
        return AO_DONE;
    }
    switch (status) {
    case 400:
    case 404:
    case 405:
    case 429:
    case 500:
    case 503:
        fallback = httpText;
        return AO_RETRY;
    default:
        emit pairingCompleted(m_Computer, httpText);
        return AO_DONE;
    }
}

PendingPairingTask::AttemptOutcome
PendingPairingTask::handleNetworkError(const QtNetworkReplyException& e, bool usingCredentials,
                                       QString& fallback)
{
    const QString networkMessage = tr("Pairing failed: Could not reach the host. Please check the network connection and try again.");

    if (!usingCredentials) {
        emit pairingCompleted(m_Computer, e.toQString());
        return AO_DONE;
    }
    // Refused, closed or timed-out connections are what a restarting service produces, so the
    // fallback text speaks of starting up. The next group is retried as well but blames the
    // network. Anything else, such as a failed TLS handshake, ends the task with its error number.
    switch (e.getError()) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
        fallback = tr("Pairing failed: Sunshine is still starting up. Please wait a few seconds and try again.");
        return AO_RETRY;
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        fallback = networkMessage;
        return AO_RETRY;
    default:
        emit pairingCompleted(m_Computer, networkMessage + tr(" (Error %1)").arg(static_cast<int>(e.getError())));
        return AO_DONE;
    }
}

void PendingPairingTask::pair()
{
    NvPairingManager pairingManager(m_Computer, m_Cancellation);

    // A colon marks "user:password"; input without one is treated as a PIN.
    const bool usingCredentials = m_Pin.contains(QLatin1Char(':'));
    const int maxAttempts = usingCredentials ? kCredentialAttempts : 1;

    // With 20 attempts and a 1000 ms pause there are at most 19 pauses, so the retries add about
    // 19 seconds to the time the requests take.
    for (int attempt = 1; !m_Cancellation->isCancelled(); attempt++) {
        QString fallback;
        AttemptOutcome outcome = AO_RETRY;

        try {
            QString appVersion;
            QSslCertificate serverCert;
            int currentGameId;
            {
                // Read into locals so that the lock is not held during the network exchange. A
                // failed attempt leaves the snapshot's certificate as it was, and the next attempt
                // starts from it again.
                QReadLocker locker(&m_Snapshot->lock);
                appVersion = m_Snapshot->appVersion;
                serverCert = m_Snapshot->serverCert;
                currentGameId = m_Snapshot->currentGameId;
            }

            NvPairingManager::PairState result = pairingManager.pair(appVersion, m_Pin, serverCert);
            // The user may have cancelled while the exchange was blocking; its result, even a
            // success, is then dropped.
            if (m_Cancellation->isCancelled()) {
                return;
            }

            switch (result) {
            case NvPairingManager::PAIRED: {
                // The new certificate must be in the snapshot before readPairedHost(), which
                // builds its connection from that record and asks for a pinned reply. The lock is
                // released first so that it is not held during that request.
                QWriteLocker locker(&m_Snapshot->lock);
                m_Snapshot->serverCert = serverCert;
                locker.unlock();
                readPairedHost();
                if (m_Cancellation->isCancelled()) {
                    return;
                }
                emit pairingCompleted(m_Computer, QString());
                return;
            }
            case NvPairingManager::PIN_WRONG:
                emit pairingCompleted(m_Computer, tr("The PIN from the PC didn't match. Please try again."));
                return;
            case NvPairingManager::FAILED:
                // A running session makes the failure final even with credentials, since waiting
                // would not end the game. The id comes from the snapshot, not from the live
                // record.
                if (currentGameId != 0) {
                    emit pairingCompleted(m_Computer, tr("You cannot pair while a previous session is still running on the host PC. Quit any running games or reboot the host PC, then try pairing again."));
                    return;
                }
                if (!usingCredentials) {
                    emit pairingCompleted(m_Computer, tr("Pairing failed. Please try again."));
                    return;
                }
                fallback = tr("Pairing failed. Please try again once the host is ready.");
                outcome = AO_RETRY;
                break;
            case NvPairingManager::ALREADY_IN_PROGRESS:
                emit pairingCompleted(m_Computer, tr("Another pairing attempt is already in progress."));
                return;
            }
        }
        catch (const GfeHttpResponseException& e) {
            // Cancelling can itself make a request throw, so the flag is checked first; otherwise
            // the user would see an error for a pairing they stopped.
            outcome = m_Cancellation->isCancelled() ? AO_ABORT : handleHttpError(e, usingCredentials, fallback);
        }
        catch (const QtNetworkReplyException& e) {
            outcome = m_Cancellation->isCancelled() ? AO_ABORT : handleNetworkError(e, usingCredentials, fallback);
        }

        if (outcome != AO_RETRY) {
            return;
        }
        // The text comes from the last attempt alone, because fallback is new in each round.
        // Checking before the pause avoids a wait that no attempt would follow.
        if (attempt >= maxAttempts) {
            emit pairingCompleted(m_Computer, fallback);
            return;
        }
        // The wait ends early with true on cancellation, so the task does not sit out the pause.
        if (m_Cancellation->wait(kRetryPauseMs)) {
            return;
        }
    }
}

// A failure here does not undo the pairing: the exception is caught, m_PairedHost keeps its empty
// uuid and pair() still reports success.
void PendingPairingTask::readPairedHost()
{
    try {
        NvHTTP http(m_Computer);
        http.setCancellation(m_Cancellation);
        NvXmlReply serverInfo = http.getPinnedServerInfoReply(NvHTTP::NVLL_ERROR, true);
        *m_PairedHost = NvComputer(http, serverInfo);
    }
    catch (const std::exception& e) {
        // Nothing says which PC was paired: only a record that pins this certificate already
        // stays paired, and polling learns the rest.
        qWarning() << "Paired, but the host's own description could not be read:" << e.what();
    }
}

void PendingPairingTask::run()
{
    if (m_Cancellation->isCancelled()) {
        return;
    }

    // Catches what pair() does not handle itself, so that no exception leaves the worker and the
    // manager still gets a result.
    try {
        pair();
    }
    catch (const std::exception& e) {
        qWarning() << "Pairing failed:" << e.what();
        if (!m_Cancellation->isCancelled()) {
            emit pairingCompleted(m_Computer, tr("Pairing failed. Please try again."));
        }
    }
}
