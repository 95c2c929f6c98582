// The host's web API (Sunshine's, on the HTTPS control port + 6): system shutdown.

#include "identitymanager.h"
#include "nvhttp.h"
#include "service/corvantisapihelpers.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QtDebug>

// The default ports are the fallback for a base URL that names none: 47984 with the offset of 6
// added gives 47990.
static constexpr int k_DefaultHttpsPort = 47984;
static constexpr int k_DefaultWebApiPort = 47990;
static constexpr int k_WebApiPortOffset = 6;
static constexpr int k_ShutdownTimeoutMs = 5000;

// Tells the errors that postSystemShutdown takes as a host already down from those it reports as
// failures. OperationCanceledError is left out because abort() produces it and the caller has its
// own message for a timeout; TLS and HTTP status errors fall to the default.
static bool isUnreachableError(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    default:
        return false;
    }
}

// Posts an empty JSON object and blocks until a reply or the timeout. True means that the caller
// may treat the host as going down or gone, so an unreachable host and a timeout count too;
// *confirmedOut becomes true only when the host's own reply reports success. Both output pointers
// may be null.
bool NvHTTP::postSystemShutdown(const QString& username, const QString& password, QString* messageOut,
                                bool* confirmedOut)
{
    if (confirmedOut != nullptr) {
        *confirmedOut = false;
    }
    QUrl url(m_BaseUrlHttps);
    int port = url.port(k_DefaultHttpsPort);
    if (port <= 0) {
        port = k_DefaultWebApiPort;
    }
    else if (port + k_WebApiPortOffset <= 65535) {
        port += k_WebApiPortOffset;
    }
    url.setPort(port);
    url.setPath("/api/system/shutdown");

    // Basic credentials go only to the pinned host.
    if (m_ServerCert.isNull()) {
        if (messageOut != nullptr) {
            *messageOut = tr("The host has no pinned certificate. Pair with it before shutting it down.");
        }
        return false;
    }

    QNetworkRequest request(url);
    request.setSslConfiguration(IdentityManager::get()->getSslConfig());
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setRawHeader("Accept", "application/json");
    // Redirects are not followed, so the Authorization header goes to the URL built above and to
    // no other target.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Two empty strings mean a request without an Authorization header. Otherwise the pair is
    // joined as UTF-8, so "user" and "pass" are sent as "Basic dXNlcjpwYXNz".
    if (!username.isEmpty() || !password.isEmpty()) {
        QByteArray credentials = (username + ":" + password).toUtf8();
        request.setRawHeader("Authorization", "Basic " + credentials.toBase64());
        credentials.fill(0);
    }

    QNetworkReply* reply = m_Nam.post(request, QByteArray("{}"));
    // The guard goes on before awaitReply starts to wait for the reply, and isPinMismatch asks for
    // its verdict afterwards.
    guardPinnedCertificate(reply);

    bool tooLarge = false;
    const QByteArray body = awaitReply(reply, k_ShutdownTimeoutMs, kMaxWebApiReplyBytes, false, &tooLarge);

    // abort() ends the reply with OperationCanceledError, which the branches below read as a
    // timeout.
    if (!reply->isFinished()) {
        qWarning().noquote() << "Aborting timed out shutdown request for" << url.toString();
        reply->abort();
    }

    // Whatever is needed from the reply is read here, because it is deleted before the outcome is
    // judged.
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = failureText(reply);
    const bool pinMismatch = isPinMismatch(reply);
    delete reply;
    dropConnections();

    QString message;
    bool result = false;
    if (pinMismatch) {
        // Never report success to a host that is not the paired one.
        message = HostCertificateException::identityChangedMessage();
    }
    else if (tooLarge) {
        // This test comes before the one for errors, so an oversized reply is a failure even if
        // stopping it left a cancel error, which would count as success.
        message = tr("Unexpected response from Sunshine while requesting shutdown.");
    }
    else if (error != QNetworkReply::NoError) {
        if (isUnreachableError(error)) {
            message = tr("Sunshine is unreachable; assuming the host is already offline. Closing in 3 seconds...");
            result = true;
        }
        else if (error == QNetworkReply::OperationCanceledError) {
            message = tr("Shutdown request timed out. The host may already be offline. Closing in 3 seconds...");
            result = true;
        }
        else if (error == QNetworkReply::AuthenticationRequiredError) {
            message = tr("Authentication with Sunshine failed. Verify host credentials and permissions.");
        }
        else {
            message = errorText;
        }
    }
    else {
        // Qt reports HTTP statuses from 400 up as errors, so the body is judged only when the
        // request itself went through.
        result = readShutdownReply(body, message);
        if (confirmedOut != nullptr) {
            *confirmedOut = result;
        }
    }

    if (messageOut != nullptr) {
        *messageOut = message;
    }
    return result;
}

// Turns the JSON body into a result and a text to show; message is set on every path. A body that
// does not parse, an empty one included, or whose top level is not an object is a failure.
bool NvHTTP::readShutdownReply(const QByteArray& body, QString& message)
{
    QJsonParseError parseError;
    QJsonDocument doc = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        message = tr("Unexpected response from Sunshine while requesting shutdown.");
        return false;
    }
    QJsonObject object = doc.object();
    // Only a JSON boolean true counts: a missing status, or one given as text or a number, reads
    // as false.
    if (object.value("status").toBool(false)) {
        message = CorvantisApiHelpers::shownMessage(object.value("message").toString());
        if (message.isEmpty()) {
            message = tr("Shutdown command accepted.");
        }
        return true;
    }
    // A string under "error" wins over "message" even when it is empty; the generic text below
    // then fills in.
    message = CorvantisApiHelpers::shownMessage(object.value("error").isString() ? object.value("error").toString()
                                                                               : object.value("message").toString());
    if (message.isEmpty()) {
        message = tr("Failed to initiate system shutdown.");
    }
    return false;
}
