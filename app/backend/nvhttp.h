#pragma once

#include "nvaddress.h"
#include "nvapp.h"
#include "nvcomputer.h"

#include <QByteArray>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QString>
#include <QUrl>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

extern "C" {
#include "Skarva.h"
}

// A one-way cancellation flag shared between whoever cancels and whoever waits.
class RequestCancellation
{
public:
    void cancel();
    bool isCancelled() const;

    // Waits until cancelled or until timeoutMs have passed on the monotonic clock.
    // Returns whether the flag is set.
    bool wait(int timeoutMs);

private:
    std::atomic<bool> m_Cancelled{false};
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
};

// The host answered, but not with success; or its reply was unusable; or TLS failed (401).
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

// The request produced no usable reply: network failure, transport error, time-out, cancel.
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

    static int getCurrentGame(const QString& serverInfo);
    static QList<NvDisplayMode> getDisplayModeList(const QString& serverInfo);
    static void verifyResponseStatus(const QString& xml);
    static QString getXmlString(const QString& xml, const QString& tagName);
    static QByteArray getXmlStringFromHex(const QString& xml, const QString& tagName);
    static QList<int> parseQuad(const QString& quad);

    QString getServerInfo(NvLogLevel logLevel, bool fastFail = false);

    QString openConnectionToString(const QUrl& baseUrl, const QString& command,
                                   const QString& arguments, int timeoutMs,
                                   NvLogLevel logLevel = NVLL_VERBOSE);

    void startApp(const QString& verb, bool isGfe, int appId,
                  const STREAM_CONFIGURATION* streamConfig, bool sops, bool localAudio,
                  int gamepadMask, bool persistGameControllersOnDisconnect,
                  QString& rtspSessionUrl, const QString& displayMatch,
                  QString* clipboardSession, QString* cameraSession,
                  int* cameraModes, int* cameraCodecs);

    void quitApp();

    QList<NvApp> getAppList();

    QImage getBoxArt(int appId);

    void probeHttpsServerCert(int timeoutMs);

    // Asks a Sunshine host's web API (HTTPS port + 6) to shut the machine down. Never throws;
    // messageOut receives the sentence for the user. True when accepted or the host seems offline.
    bool postSystemShutdown(const QString& username, const QString& password, QString* messageOut);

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

    QNetworkReply* openConnection(const QUrl& baseUrl, const QString& command,
                                  const QString& arguments, int timeoutMs,
                                  NvLogLevel logLevel);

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
