/*
 * Offers and carries out the shutdown of a host that is streaming now or stopped streaming a short
 * while ago. The queries and shutdownAndQuit first copy the running session's host record into the
 * cache, then drop a copy that is too old, so even the getters change state. While a session runs,
 * its record wins and its age restarts with each such call; afterwards the last copy answers until
 * it expires. Both ways of quitting report through shutdownResult.
 */
#include "hostshutdownhelper.h"

#include "backend/credentials/securestore.h"
#include "backend/nvhttp.h"
#include "streaming/session.h"

#include <QReadLocker>

HostShutdownHelper::HostShutdownHelper(QObject* parent)
    : QObject(parent), m_nowUtc([] { return QDateTime::currentDateTimeUtc(); })
{
}

void HostShutdownHelper::setClockForTesting(std::function<QDateTime()> nowUtc)
{
    m_nowUtc = std::move(nowUtc);
}

void HostShutdownHelper::rememberHost(const NvComputer& computer, const QDateTime& capturedAtUtc, bool fromSession)
{
    m_cachedHost = computer;
    m_cachedAtUtc = capturedAtUtc;
    m_capturedFromSession = fromSession;
}

bool HostShutdownHelper::refreshCacheFromSession()
{
    Session* session = Session::get();
    NvComputer* computer = session != nullptr ? session->activeComputer() : nullptr;
    if (computer == nullptr) {
        return false;
    }
    // Polling threads update the record; copy it whole under its read lock.
    QReadLocker locker(&computer->lock);
    m_cachedHost = *computer;
    // The copy is complete, so the lock is released before the clock function is called.
    locker.unlock();
    m_cachedAtUtc = m_nowUtc();
    m_capturedFromSession = true;
    return true;
}

void HostShutdownHelper::pruneExpiredCache()
{
    if (!m_cachedHost) {
        return;
    }
    // A copy aged exactly 120000 ms is still offered, one of 120001 ms is dropped; a capture time
    // that is not valid counts as expired.
    if (!m_cachedAtUtc.isValid() || m_cachedAtUtc.msecsTo(m_nowUtc()) > kCacheLifetimeMs) {
        m_cachedHost.reset();
        m_cachedAtUtc = QDateTime();
    }
}

// No pruning happens here: a copy made at the start of a 40-minute stream is long past its
// lifetime when the stream ends, and pruning it first would leave nothing to restamp.
void HostShutdownHelper::captureActiveSessionHost()
{
    if (refreshCacheFromSession()) {
        return;
    }
    // The stream screen's call at the end comes after the session let go of its host: the two
    // minutes then run from the end of that stream, not from its start.
    if (m_capturedFromSession && m_cachedHost) {
        // Clearing the flag makes the restart happen once per stream, so further calls after the
        // end do not prolong the offer.
        m_capturedFromSession = false;
        m_cachedAtUtc = m_nowUtc();
    }
}

bool HostShutdownHelper::shouldPrompt()
{
    refreshCacheFromSession();
    pruneExpiredCache();
    return m_cachedHost && m_cachedHost->shutdownSupported;
}

QString HostShutdownHelper::hostName()
{
    refreshCacheFromSession();
    pruneExpiredCache();
    return m_cachedHost ? m_cachedHost->name : QString();
}

QString HostShutdownHelper::hostDistribution()
{
    refreshCacheFromSession();
    pruneExpiredCache();
    return m_cachedHost ? m_cachedHost->shutdownDistribution : QString();
}

QString HostShutdownHelper::hostUuid()
{
    refreshCacheFromSession();
    pruneExpiredCache();
    return m_cachedHost ? m_cachedHost->uuid : QString();
}

bool HostShutdownHelper::updateCredentials(const QString& hostUuid, const QString& username, const QString& password,
                                           bool persist)
{
    // An empty hostUuid means the cached host, found by the same refresh and prune; the result may
    // still be empty.
    const QString uuid = hostUuid.isEmpty() ? this->hostUuid() : hostUuid;
    if (uuid.isEmpty() || username.isEmpty() || password.isEmpty()) {
        return false;
    }
    const SecureStore::Credentials credentials { username, password };
    if (!SecureStore::setCredentials(uuid, SecureStore::SunshineAuth, credentials, persist)) {
        return false;
    }
    // A shutdown record is read first: replace it too, or the refused one is tried again and
    // the prompt comes back for ever.
    if (SecureStore::lookupCredentials(uuid, SecureStore::ShutdownAuth).state == SecureStore::Valid) {
        // The first record is already replaced here, so false from this call means that only the
        // second write failed.
        return SecureStore::setCredentials(uuid, SecureStore::ShutdownAuth, credentials, persist);
    }
    return true;
}

void HostShutdownHelper::shutdownAndQuit()
{
    refreshCacheFromSession();
    pruneExpiredCache();
    if (!m_cachedHost) {
        // attempted is true although no request was sent: it tells a wish to shut down from
        // quitWithoutShutdown, which passes false.
        emit shutdownResult(true, false, tr("No recently active host available for shutdown"));
        return;
    }
    QString error;
    QString information;
    const bool success = performShutdown(*m_cachedHost, &error, &information);
    emit shutdownResult(true, success, success ? information : error);
}

void HostShutdownHelper::quitWithoutShutdown()
{
    emit shutdownResult(false, false, QString());
}

// Both pointers must be non-null; exactly one of them is written, information on success and error
// otherwise.
bool HostShutdownHelper::performShutdown(const NvComputer& computer, QString* error, QString* information)
{
    if (!computer.shutdownSupported) {
        *error = tr("Host shutdown is not supported for the active session");
        return false;
    }
    const std::optional<SecureStore::Credentials> credentials = SecureStore::hostShutdownCredentials(computer.uuid);
    if (!credentials) {
        *error = tr("Host shutdown requires saved Sunshine credentials for this PC. Update the host settings to store "
                    "credentials and try again.");
        return false;
    }
    // The request layer refuses a host without a pinned certificate and checks the pin.
    NvHTTP http(computer.activeAddress, computer.activeHttpsPort, computer.serverCert);
    QString message;
    const bool success = http.postSystemShutdown(credentials->username, credentials->password, &message);
    (success ? *information : *error) = message;
    return success;
}
