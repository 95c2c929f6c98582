/*
 * Turns sign-in and power-on calls into service requests and their replies into signals.
 * authenticate posts the account, handleSignInReply emits the token and machine details, and the
 * caller passes these to powerOn, whose reply handlePowerOnReply maps to accepted or failed. Both
 * requests go through send, which sets the time limit and the size limit. Each also remembers the
 * value m_generation had when it was sent; cancelPending raises that number, so a late reply or a
 * half-finished run of signals stops there.
 */
#include "service/remotepowerapi.h"

#include "service/corvantisapihelpers.h"
#include "service/remotepowerapiparser.h"
#include "service/serviceendpoint.h"
#include "settings/downloadsources.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QTimer>
#include <QtDebug>

namespace {

const char k_LoginPath[] = "/rest_api/login";
const char k_JobPath[] = "/rest_api/job/action";

}

using RemotePowerApiParser::messageFromBody;
using RemotePowerApiParser::resultCode;

RemotePowerApi::RemotePowerApi(QObject* parent)
    : QObject(parent),
      m_baseUrl(ServiceEndpoint::defaultBaseUrl())
{
    // No TLS error is ever ignored: the affected reply ends at once, reported like a time-out.
    connect(&m_nam, &QNetworkAccessManager::sslErrors, this, [](QNetworkReply* reply, const QList<QSslError>&) {
        reply->abort();
    });
}

void RemotePowerApi::setBaseUrl(const QUrl& url)
{
    if (!ServiceEndpoint::isAcceptableBaseUrl(url)) {
        qWarning() << "Ignoring service base address that is not a plain HTTPS address";
        return;
    }
    m_baseUrl = url;
}

int RemotePowerApi::httpStatus(QNetworkReply* reply)
{
    return reply == nullptr ? 0 : reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Puts both limits on a request just issued and returns the same reply. The timer counts from here
// to the end of the reply, not from the last byte received, so a slow but steady reply is cut off
// too. Its abort makes the reply finish with OperationCanceledError, which the handlers report as
// a time-out. As a child of the reply, the timer goes away with it.
QNetworkReply* RemotePowerApi::send(QNetworkReply* reply)
{
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, reply, [reply] {
        if (reply->isRunning()) {
            reply->abort();
        }
    });
    timer->start(m_requestTimeoutMs);
    DownloadSources::limitReplySize(reply, kMaxReplyBytes);
    return reply;
}

void RemotePowerApi::authenticate(const QString& username, const QString& password, bool saveCredentials)
{
    if (username.isEmpty() || password.isEmpty()) {
        emit authFailed(QStringLiteral("Missing username or password"));
        return;
    }

    QNetworkRequest request(ServiceEndpoint::endpointUrl(m_baseUrl, QLatin1String(k_LoginPath)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setSslConfiguration(ServiceEndpoint::sslConfiguration());
    const QByteArray body = ServiceEndpoint::encodeFields({
        { QStringLiteral("username"), username },
        { QStringLiteral("password"), password },
        { QStringLiteral("save_credentials"), saveCredentials ? QStringLiteral("true") : QStringLiteral("false") },
    });

    QNetworkReply* reply = send(m_nam.post(request, body));
    // Captured by value at sending time. The handler compares it with m_generation, which has
    // moved on if cancelPending ran in between.
    const quint64 generation = m_generation;
    connect(reply, &QNetworkReply::finished, this, [this, reply, generation] {
        handleSignInReply(reply, generation);
    });
}

void RemotePowerApi::powerOn(const QString& token, const QString& vmid, bool baremetal, const QString& mode)
{
    Q_UNUSED(baremetal)
    Q_UNUSED(mode)
    if (token.isEmpty()) {
        emit powerOnFailed(QStringLiteral("Missing auth token"));
        return;
    }
    if (vmid.isEmpty()) {
        emit powerOnFailed(QStringLiteral("Missing VMID"));
        return;
    }

    QUrl url = ServiceEndpoint::endpointUrl(m_baseUrl, QLatin1String(k_JobPath));
    // The fields come from encodeFields already encoded, so strict parsing takes the query as it
    // stands, where the default tolerant mode would try to repair stray characters.
    url.setQuery(QString::fromLatin1(ServiceEndpoint::encodeFields({
                     { QStringLiteral("vid"), vmid },
                     { QStringLiteral("function"), QStringLiteral("start") },
                     { QStringLiteral("baremetal"), QStringLiteral("1") },
                     { QStringLiteral("mode"), QStringLiteral("gaming") },
                 })),
                 QUrl::StrictMode);
    QNetworkRequest request(url);
    request.setRawHeader(QByteArrayLiteral("token"), token.toUtf8());
    request.setSslConfiguration(ServiceEndpoint::sslConfiguration());

    QNetworkReply* reply = send(m_nam.get(request));
    const quint64 generation = m_generation;
    // The machine id is captured as well, because the handler names the machine in its text for
    // result 3.
    connect(reply, &QNetworkReply::finished, this, [this, reply, generation, vmid] {
        handlePowerOnReply(reply, generation, vmid);
    });
}

void RemotePowerApi::cancelPending()
{
    // Raised first, and needed besides the disconnects below: when a receiver cancels from inside
    // one of the sign-in signals, handleSignInReply is still running and sees the change as soon
    // as the emit returns.
    m_generation++;
    const QList<QNetworkReply*> replies = m_nam.findChildren<QNetworkReply*>();
    for (QNetworkReply* reply : replies) {
        // abort emits finished during the call, so the handlers must be disconnected before it.
        // They would have released the reply, which is why deleteLater is called here instead.
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

// Picks the text for a failed sign-in, the most specific source first: the service's own message,
// then the HTTP status, then the time-out, then a general sentence. For example, status 401 with
// an empty body gives "Invalid credentials", and status 500 with an empty body gives
// "Authentication failed (HTTP 500)".
QString RemotePowerApi::signInFailureText(const QByteArray& body, int status, bool cancelled) const
{
    QString message = messageFromBody(body);
    if (message.contains(QLatin1String("too many failed attempts"), Qt::CaseInsensitive)) {
        message = tr("Too many failed login attempts. Please wait 24 hours before trying again.");
    }
    // It goes into dialogs, logs and the usage overlay: a whole error page must not.
    message = CorvantisApiHelpers::shownMessage(message);
    if (!message.isEmpty()) {
        return message;
    }
    if (status == 401 || status == 403) {
        return tr("Invalid credentials");
    }
    if (status == 429) {
        return tr("Rate limited. Please try again later.");
    }
    // Tested before the missing status, because a request aborted before its headers arrived has
    // status 0 and would otherwise get the general sentence.
    if (cancelled) {
        return tr("Request timed out");
    }
    if (status <= 0) {
        return tr("Authentication failed");
    }
    return tr("Authentication failed (HTTP %1)").arg(status);
}

void RemotePowerApi::handleSignInReply(QNetworkReply* reply, quint64 generation)
{
    reply->deleteLater();
    if (generation != m_generation) {
        return;
    }

    // A body cut off at the size limit is not read: the reply failed, whatever its status.
    const bool tooLarge = DownloadSources::replyTooLarge(reply);
    // An aborted reply is closed and has nothing to read. A reply with an HTTP error stays
    // readable, and its body is kept because signInFailureText looks there for the service's
    // message.
    const QByteArray body = tooLarge || !reply->isOpen() ? QByteArray() : reply->readAll();
    const int status = httpStatus(reply);
    const bool failed = tooLarge || reply->error() != QNetworkReply::NoError || status < 200 || status > 299;
    if (failed) {
        // A reply cut off for its size may end as cancelled too, so it is excluded here and not
        // reported as a time-out.
        const bool cancelled = !tooLarge && reply->error() == QNetworkReply::OperationCanceledError;
        qWarning() << "Service sign-in failed: HTTP" << status << (tooLarge ? "(reply too large)" : "")
                   << reply->error();
        emit authFailed(signInFailureText(body, status, cancelled));
        return;
    }

    // A 2xx status alone is not a successful sign-in; the body must also yield a token.
    const RemotePowerApiParser::LoginInfo info = RemotePowerApiParser::parseLoginResponse(body);
    if (info.token.isEmpty()) {
        qWarning() << "Service sign-in reply carried no usable token";
        emit authFailed(QStringLiteral("No token returned by server"));
        return;
    }
    qInfo().noquote() << "Service sign-in accepted; machine id" << CorvantisApiHelpers::loggedMachineId(info.vmid);

    // A receiver may cancel in between; what follows belongs to the cancelled request then.
    emit authenticatedDetails(body);
    if (generation != m_generation) {
        return;
    }
    emit authenticated(info.token);
    if (generation != m_generation) {
        return;
    }
    emit authenticatedWithInfo(info.token, info.vmid, info.baremetal, info.mode);
    if (generation != m_generation || info.ip.isEmpty()) {
        return;
    }
    // Sent last and only when the reply named an address, so receivers already have the token and
    // machine details by then.
    emit hostIpAvailable(info.ip);
}

void RemotePowerApi::handlePowerOnReply(QNetworkReply* reply, quint64 generation, const QString& vmid)
{
    reply->deleteLater();
    if (generation != m_generation) {
        return;
    }

    const bool tooLarge = DownloadSources::replyTooLarge(reply);
    const int status = httpStatus(reply);
    if (tooLarge || reply->error() != QNetworkReply::NoError) {
        qWarning() << "Power-on request failed: HTTP" << status << (tooLarge ? "(reply too large)" : "")
                   << reply->error();
        // The size check comes first for the same reason as in the sign-in handler: being cut off
        // for length is not a time-out.
        if (!tooLarge && reply->error() == QNetworkReply::OperationCanceledError) {
            emit powerOnFailed(QStringLiteral("Request timed out"));
        }
        else if (status > 0) {
            emit powerOnFailed(QStringLiteral("Power-on failed (HTTP %1)").arg(status));
        }
        else {
            emit powerOnFailed(QStringLiteral("Power-on failed"));
        }
        return;
    }

    if (status < 200 || status > 299) {
        if (status == 401 || status == 403) {
            emit powerOnFailed(QStringLiteral("Unauthorized. Please re-authenticate."));
        }
        else if (status == 404) {
            emit powerOnFailed(QStringLiteral("Invalid VM ID"));
        }
        else if (status == 429) {
            emit powerOnFailed(QStringLiteral("Rate limited. Please try again later."));
        }
        else {
            emit powerOnFailed(QStringLiteral("Power-on failed (HTTP %1)").arg(status));
        }
        return;
    }

    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll());
    // The status was already 2xx, so a body that is empty or not a JSON object still counts as
    // accepted, only without a request id.
    if (!doc.isObject()) {
        emit powerOnAccepted(QString());
        return;
    }
    const QJsonObject root = doc.object();
    // The number 4 and the string "4" both give 4. A missing result gives -1, which takes the
    // default branch below.
    const int code = resultCode(root.value(QLatin1String("result")));
    const QJsonValue requestId = root.value(QLatin1String("requestId"));
    qInfo() << "Power-on job answered with result" << code;
    // Only 3 to 6 are treated as refusals. Every other code, including 0 and -1, is reported as
    // accepted, so a new refusal code needs its own case here.
    switch (code) {
    case 3:
        emit powerOnFailed(QStringLiteral("Gaming PC '%1' is already powered on.").arg(CorvantisApiHelpers::shownMessage(vmid)));
        break;
    case 4:
        emit powerOnFailed(QStringLiteral("We’re sorry — all systems are currently in use. Please try again in 5–10 minutes."));
        break;
    case 5:
        emit powerOnFailed(QStringLiteral("This system has been inactive for over 60 days and requires a reset before it can start. Please contact support."));
        break;
    case 6:
        // A marker for the caller rather than text to show. It is part of the contract of
        // powerOnFailed, so it must not be translated or reworded.
        emit powerOnFailed(QStringLiteral("CODE=6"));
        break;
    default:
        // A request id that is not a string, such as the number 17, is passed on as empty; the job
        // still counts as accepted.
        emit powerOnAccepted(requestId.isString() ? requestId.toString() : QString());
        break;
    }
}
