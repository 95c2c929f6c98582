// The host's web API (Sunshine's, on the HTTPS control port + 6): system shutdown.

#include "identitymanager.h"
#include "nvhttp.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QTimer>
#include <QtDebug>

static constexpr int k_DefaultHttpsPort = 47984;
static constexpr int k_DefaultWebApiPort = 47990;
static constexpr int k_WebApiPortOffset = 6;
static constexpr int k_ShutdownTimeoutMs = 5000;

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

bool NvHTTP::postSystemShutdown(const QString& username, const QString& password, QString* messageOut)
{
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

    QNetworkRequest request(url);
    request.setSslConfiguration(IdentityManager::get()->getSslConfig());
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setRawHeader("Accept", "application/json");
    if (!username.isEmpty() || !password.isEmpty()) {
        QByteArray credentials = (username + ":" + password).toUtf8();
        request.setRawHeader("Authorization", "Basic " + credentials.toBase64());
        credentials.fill(0);
    }

    QNetworkReply* reply = m_Nam.post(request, QByteArray("{}"));

    // Same pin as the control requests: a chain that validates must still be the pinned one.
    bool pinMismatch = false;
    if (!m_ServerCert.isNull()) {
        QSslCertificate pinned = m_ServerCert;
        connect(reply, &QNetworkReply::encrypted, reply, [reply, pinned, &pinMismatch]() {
            if (reply->sslConfiguration().peerCertificate() != pinned) {
                pinMismatch = true;
                reply->abort();
            }
        });
    }

    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeout.start(k_ShutdownTimeoutMs);
    if (!reply->isFinished()) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    if (!reply->isFinished()) {
        qWarning().noquote() << "Aborting timed out shutdown request for" << url.toString();
        reply->abort();
    }

    const QByteArray body = reply->readAll();
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = reply->errorString();
    delete reply;
    dropConnections();

    QString message;
    bool result = false;
    if (pinMismatch) {
        // Never report success to a host that is not the paired one.
        message = tr("The host's certificate does not match the paired certificate.");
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
        QJsonParseError parseError;
        QJsonDocument doc = QJsonDocument::fromJson(body, &parseError);
        if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
            message = tr("Unexpected response from Sunshine while requesting shutdown.");
        }
        else {
            QJsonObject object = doc.object();
            if (object.value("status").toBool(false)) {
                message = object.value("message").toString();
                if (message.isEmpty()) {
                    message = tr("Shutdown command accepted.");
                }
                result = true;
            }
            else {
                message = object.value("error").isString() ? object.value("error").toString()
                                                           : object.value("message").toString();
                if (message.isEmpty()) {
                    message = tr("Failed to initiate system shutdown.");
                }
            }
        }
    }

    if (messageOut != nullptr) {
        *messageOut = message;
    }
    return result;
}
