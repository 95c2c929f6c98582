#pragma once

#include <QList>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QObject;

// Where the client's background downloads come from and how their requests are built.
// Each source's base URL is a setting (so a test or a mirror can point it elsewhere); the path
// on that base is fixed. Only HTTPS bases are accepted.
class DownloadSources
{
public:
    enum Source {
        DS_COMPATIBILITY,        // newest supported host version
        DS_CONTROLLER_DATABASE,  // SDL controller mappings
        DS_UPDATE_MANIFEST,      // client release manifest
        DS_WEB_GAMES,            // web games catalogue
    };

    // Settings key holding the base URL of a source ("downloads/...").
    static QString baseUrlKey(Source source);
    static QString defaultBaseUrl(Source source);
    static QString path(Source source);

    // Base from the settings (the default when absent or not HTTPS) joined with the path.
    static QUrl url(Source source);

    // GET request with HTTP/2 allowed and the client's TLS trust (system CAs plus any extra ones).
    static QNetworkRequest makeRequest(const QUrl& url);

    // Aborts the reply as soon as it announces or holds more than maxBytes, so an oversized
    // body never finishes as a success; replyTooLarge then tells that abort from the others.
    static void limitReplySize(QNetworkReply* reply, qint64 maxBytes);
    static bool replyTooLarge(const QNetworkReply* reply);

    // Manager with strict transport security on and redirects only to equally safe schemes.
    static QNetworkAccessManager* createNetworkAccessManager(QObject* parent);

    // Extra certificate authorities trusted on top of the system ones, by the downloads and the
    // cloud service requests alike; tests install the authority of their loopback server here.
    // Empty by default.
    static void setExtraCaCertificates(const QList<QSslCertificate>& certificates);
    static QList<QSslCertificate> extraCaCertificates();
};
