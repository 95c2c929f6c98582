#pragma once

#include "nvaddress.h"
#include "nvapp.h"
#include "nvcomputer.h"
#include "nvxmlreply.h"
#include "requestcancellation.h"

#include <QByteArray>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QString>
#include <QUrl>

#include <exception>
#include <memory>

extern "C" {
#include "Skarva.h"
}

// The host answered, but not with success; or its reply was unusable; or TLS failed (401). The
// message is kept as it may be shown (CorvantisApiHelpers::shownMessage): one line, cut.
class GfeHttpResponseException : public std::exception
{
public:
    GfeHttpResponseException(int statusCode, const QString& message);
    ~GfeHttpResponseException() override;

    const char* what() const noexcept override;

    const char* getStatusMessage() const;
    int getStatusCode() const;
    QString statusMessage() const;
    QString toQString() const;

private:
    int m_StatusCode;
    QString m_StatusMessage;
    QByteArray m_StatusMessageLatin1;
};

// A TLS failure against a host. Always code 401, and never answered by asking again over plain
// HTTP: nothing would authenticate that answer, so an impostor could rename the host or make it
// look unpaired.
class HostCertificateException : public GfeHttpResponseException
{
public:
    enum Kind
    {
        HC_HANDSHAKE_FAILED,  // the handshake failed before a certificate could be judged
        HC_NOT_PINNED,        // an HTTPS request for a host with no pinned certificate
        HC_IDENTITY_CHANGED   // the host presented another certificate than the pinned one
    };

    explicit HostCertificateException(Kind kind);

    Kind kind() const;

    // What the user is told when a known host's certificate changed.
    static QString identityChangedMessage();

private:
    static QString messageFor(Kind kind);

    Kind m_Kind;
};

// The request produced no usable reply: network failure, transport error, time-out, cancel. The
// text is kept as it may be shown, like the host's status message above.
class QtNetworkReplyException : public std::exception
{
public:
    QtNetworkReplyException(QNetworkReply::NetworkError error, const QString& errorText);
    ~QtNetworkReplyException() override;

    const char* what() const noexcept override;

    const char* getErrorText() const;
    QNetworkReply::NetworkError getError() const;
    QString toQString() const;

private:
    QNetworkReply::NetworkError m_Error;
    QString m_ErrorText;
    QByteArray m_ErrorTextLatin1;
};

// Request layer for one host's control interface over HTTP and HTTPS.
class NvHTTP : public QObject
{
    Q_OBJECT

public:
    enum NvLogLevel
    {
        NVLL_NONE,
        NVLL_ERROR,
        NVLL_VERBOSE
    };

    explicit NvHTTP(NvAddress address, quint16 httpsPort, QSslCertificate serverCert);
    explicit NvHTTP(NvComputer* computer);
    ~NvHTTP() override;

    // Reply limits: a host cannot make the client buffer more than this of one answer.
    static constexpr qint64 kMaxXmlReplyBytes = 4 * 1024 * 1024;
    static constexpr qint64 kMaxImageReplyBytes = 8 * 1024 * 1024;
    static constexpr qint64 kMaxWebApiReplyBytes = 1024 * 1024;
    // The most applications kept of a host's list, read or saved: the list is written to the
    // settings at every save, and one reply could otherwise hold about a hundred thousand.
    static constexpr int kMaxAppCount = 4096;

    static int getCurrentGame(const QString& serverInfo);
    static int getCurrentGame(const NvXmlReply& serverInfo);
    static QList<NvDisplayMode> getDisplayModeList(const QString& serverInfo);
    static QList<NvDisplayMode> getDisplayModeList(const NvXmlReply& serverInfo);
    // Throws unless the root says 200 and the whole document is well-formed.
    static void verifyResponseStatus(const QString& xml);
    static void verifyResponseStatus(const NvXmlReply& reply);
    static QString getXmlString(const QString& xml, const QString& tagName);
    static QByteArray getXmlStringFromHex(const QString& xml, const QString& tagName);
    static QList<int> parseQuad(const QString& quad);
    // The applications of an applist reply whose status was checked; throws std::runtime_error
    // "Invalid applist XML" for an entry without id or name that another follows, or broken XML.
    static QList<NvApp> parseAppList(const NvXmlReply& reply);

    QString getServerInfo(NvLogLevel logLevel, bool fastFail = false);
    // The same, read once for every field the caller takes from it.
    NvXmlReply getServerInfoReply(NvLogLevel logLevel, bool fastFail = false);
    // Only over HTTPS with the pinned certificate (no plain fallback), so every field of the
    // answer comes from the host that holds it; HC_NOT_PINNED without one.
    NvXmlReply getPinnedServerInfoReply(NvLogLevel logLevel, bool fastFail = false);

    QString openConnectionToString(const QUrl& baseUrl, const QString& command,
                                   const QString& arguments, int timeoutMs,
                                   NvLogLevel logLevel = NVLL_VERBOSE);
    // The reply read once; its status is the caller's to check.
    NvXmlReply openConnectionToReply(const QUrl& baseUrl, const QString& command,
                                     const QString& arguments, int timeoutMs,
                                     NvLogLevel logLevel = NVLL_VERBOSE);

    void startApp(const QString& verb, bool isGfe, int appId,
                  const STREAM_CONFIGURATION* streamConfig, bool sops, bool localAudio,
                  int gamepadMask, bool persistGameControllersOnDisconnect,
                  QString& rtspSessionUrl, const QString& displayMatch,
                  QString* clipboardSession, QString* cameraSession,
                  int* cameraModes, int* cameraCodecs);

    // The fields of a launch or resume reply whose status was checked; each out pointer may be
    // null when the caller does not take that field.
    static void readLaunchReply(const NvXmlReply& response, QString& rtspSessionUrl, QString* clipboardSession,
                                QString* cameraSession, int* cameraModes, int* cameraCodecs);

    void quitApp();

    QList<NvApp> getAppList();

    QImage getBoxArt(int appId);

    void probeHttpsServerCert(int timeoutMs);

    // Asks a Sunshine host's web API (HTTPS port + 6) to shut the machine down. Never throws;
    // messageOut receives the sentence for the user. True when accepted or the host seems offline;
    // confirmedOut (optional) tells the two apart: true only when the host itself accepted.
    bool postSystemShutdown(const QString& username, const QString& password, QString* messageOut,
                            bool* confirmedOut = nullptr);
    // The web API's answer to a shutdown request that arrived whole: true when the host took it,
    // with the sentence for the user in message.
    static bool readShutdownReply(const QByteArray& body, QString& message);

    void setServerCert(const QSslCertificate& serverCert);
    void setAddress(const NvAddress& address);
    void setHttpsPort(quint16 port);
    void setCancellation(std::shared_ptr<RequestCancellation> cancellation);

    NvAddress address() const;
    QSslCertificate serverCert() const;
    quint16 httpPort() const;
    quint16 httpsPort() const;

    void checkCancelled() const;

    QUrl m_BaseUrlHttp;
    QUrl m_BaseUrlHttps;

private:
    void handleSslErrors(QNetworkReply* reply, const QList<QSslError>& errors);

    // A plain serverinfo request whose HttpsPort the request object takes.
    NvXmlReply learnHttpsPort(NvLogLevel logLevel, int timeoutMs);

    // The body of a finished request, at most maxBytes of it; throws the request layer's
    // exceptions for everything else.
    QByteArray openConnection(const QUrl& baseUrl, const QString& command,
                              const QString& arguments, int timeoutMs,
                              NvLogLevel logLevel, qint64 maxBytes);

    // Aborts a reply whose TLS peer turns out not to be the pinned certificate, even when its
    // chain validated without errors.
    void guardPinnedCertificate(QNetworkReply* reply) const;

    // Waits in a local loop that takes no user input until the reply finished, timeoutMs have
    // passed (0: no limit), the application is quitting or, with watchCancellation, the flag is
    // set. Reads the body as it arrives; a reply that announces or grows past maxBytes is
    // aborted and *tooLarge set, so an endless body costs neither memory nor the whole wait.
    QByteArray awaitReply(QNetworkReply* reply, int timeoutMs, qint64 maxBytes,
                          bool watchCancellation, bool* tooLarge);

    static bool isPinMismatch(const QNetworkReply* reply);
    // Why a finished reply failed, fit to show: "HTTP <status> <reason phrase>" for an HTTP
    // failure, else the transport's own account.
    static QString failureText(const QNetworkReply* reply);
    // The status check without the well-formedness one (the applist reports broken XML itself).
    static void verifyRootStatus(const NvXmlReply& reply);

    // Ends the manager's connections and their thread. A reply that was cut short must be
    // deleted first: its TLS handshake may be waiting on this thread for an answer (errors,
    // encrypted), which would hold the thread's stop for seconds and let it outlive the
    // manager, even the application.
    void dropConnections();

    NvAddress m_Address;
    QNetworkAccessManager m_Nam;
    QSslCertificate m_ServerCert;
    QString m_ServerUuid;
    std::shared_ptr<RequestCancellation> m_Cancellation;
};
