#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkReply;

// The service client of the power flows: signs in with the user's service account and sends the
// power-on job. It keeps no session: the token goes back to the caller in a signal and comes back
// in powerOn. Each flow owns its own instance, on the main thread.
class RemotePowerApi : public QObject
{
    Q_OBJECT

public:
    static constexpr int kRequestTimeoutMs = 60000;
    // Longest reply body read; a longer one is cut off while it arrives and fails the request.
    static constexpr qint64 kMaxReplyBytes = 1024 * 1024;

    explicit RemotePowerApi(QObject* parent = nullptr);

    // Replaces the base address when it passes ServiceEndpoint::isAcceptableBaseUrl; anything
    // else is ignored and the previous address stays.
    void setBaseUrl(const QUrl& url);
    QUrl baseUrl() const { return m_baseUrl; }

    // Sends the sign-in; the outcome arrives as signals. An empty user name or password sends
    // nothing and emits authFailed during the call.
    Q_INVOKABLE void authenticate(const QString& username, const QString& password,
                                  bool saveCredentials = false);

    // Sends the power-on job for vmid. The request always carries baremetal=1 and mode=gaming;
    // the two arguments do not change it.
    Q_INVOKABLE void powerOn(const QString& token, const QString& vmid, bool baremetal,
                             const QString& mode);

    // Silences and aborts every outstanding request; no signal follows for them.
    void cancelPending();

    // The HTTP status of a reply, 0 when it carries none.
    static int httpStatus(QNetworkReply* reply);

    // Time-out of every request (kRequestTimeoutMs by default); tests shorten it.
    void setRequestTimeout(int timeoutMs) { m_requestTimeoutMs = timeoutMs; }

signals:
    void authenticatedDetails(const QByteArray& response);
    void authenticated(const QString& token);
    void authenticatedWithInfo(const QString& token, const QString& vmid, bool baremetal,
                               const QString& mode);
    // A complete sentence for the user.
    void authFailed(const QString& message);
    // requestId may be empty.
    void powerOnAccepted(const QString& requestId);
    // A sentence for the user, or the marker "CODE=6" (shut down moments ago: retry).
    void powerOnFailed(const QString& message);
    void hostIpAvailable(const QString& ipAddress);

private:
    QNetworkReply* send(QNetworkReply* reply);
    void handleSignInReply(QNetworkReply* reply, quint64 generation);
    void handlePowerOnReply(QNetworkReply* reply, quint64 generation, const QString& vmid);
    QString signInFailureText(const QByteArray& body, int status, bool cancelled) const;

    QUrl m_baseUrl;
    QNetworkAccessManager m_nam;
    quint64 m_generation = 0;
    int m_requestTimeoutMs = kRequestTimeoutMs;
};
