/*
 * Builds the addresses, requests and network managers for a fixed set of downloads and caps the
 * size of their replies. A caller gets an address from url, turns it into a request with
 * makeRequest, sends it through its own manager and calls limitReplySize on the reply straight
 * away. The extra certificate authorities are shared state behind a mutex. They are copied into a
 * request when it is built, so a later change affects only new requests.
 */
#include "settings/downloadsources.h"

#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QSslConfiguration>
#include <QtDebug>

namespace {
// Guards the list below. The getter copies the list while holding the lock, so callers can use the
// result without it.
QMutex s_TrustLock;
QList<QSslCertificate> s_ExtraCaCertificates;
const char k_TooLargeProperty[] = "corvantisReplyTooLarge";
}

QString DownloadSources::baseUrlKey(Source source)
{
    switch (source) {
    case DS_COMPATIBILITY: return QStringLiteral("downloads/compatibilitybase");
    case DS_CONTROLLER_DATABASE: return QStringLiteral("downloads/controllerdbbase");
    case DS_UPDATE_MANIFEST: return QStringLiteral("downloads/updatebase");
    case DS_WEB_GAMES: return QStringLiteral("downloads/webgamesbase");
    }
    // Reached only for a value outside the enum. The switch has no default label, so a compiler
    // can warn when a new source is left out.
    return QString();
}

QString DownloadSources::defaultBaseUrl(Source source)
{
    switch (source) {
    case DS_COMPATIBILITY:
    case DS_CONTROLLER_DATABASE:
        return QStringLiteral("https://tessavane.org");
    case DS_UPDATE_MANIFEST:
        return QStringLiteral("https://corvantis-client.org");
    case DS_WEB_GAMES:
        return QStringLiteral("https://games.halvenor.com");
    }
    return QString();
}

QString DownloadSources::path(Source source)
{
    switch (source) {
    case DS_COMPATIBILITY: return QStringLiteral("/compatibility/v1");
    case DS_CONTROLLER_DATABASE: return QStringLiteral("/SDL_GameControllerDB/gamecontrollerdb.txt");
    case DS_UPDATE_MANIFEST: return QStringLiteral("/updates/qt.json");
    case DS_WEB_GAMES: return QStringLiteral("/manifest.json");
    }
    return QString();
}

QUrl DownloadSources::url(Source source)
{
    QSettings settings;
    QString base = settings.value(baseUrlKey(source)).toString().trimmed();
    // Strict mode rejects a malformed address instead of repairing it, so a typing error leads to
    // the default base.
    QUrl baseUrl(base, QUrl::StrictMode);
    // Anything but a plain HTTPS base would let a stray setting downgrade the download.
    if (base.isEmpty() || !baseUrl.isValid() || baseUrl.scheme() != QLatin1String("https") ||
        baseUrl.host().isEmpty() || !baseUrl.userInfo().isEmpty()) {
        if (!base.isEmpty()) {
            qWarning() << "Ignoring download base URL that is not HTTPS:" << baseUrlKey(source);
        }
        base = defaultBaseUrl(source);
    }
    // The fixed paths begin with a slash, so slashes at the end of the base are removed first: a
    // base ending in /mirror// gives /mirror/manifest.json.
    while (base.endsWith('/')) {
        base.chop(1);
    }
    return QUrl(base + path(source));
}

QNetworkRequest DownloadSources::makeRequest(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, true);
    const QList<QSslCertificate> extra = extraCaCertificates();
    if (!extra.isEmpty()) {
        // Starts from the default configuration so that the system authorities stay trusted beside
        // the extra ones.
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.addCaCertificates(extra);
        request.setSslConfiguration(conf);
    }
    return request;
}

void DownloadSources::limitReplySize(QNetworkReply* reply, qint64 maxBytes)
{
    auto cutOff = [reply] {
        // Marked before the abort, because aborting makes the reply finish and a handler of that
        // signal may ask replyTooLarge at once.
        reply->setProperty(k_TooLargeProperty, true);
        reply->abort();
    };
    // Stops an oversized download before its body arrives. A missing length header reads as 0 and
    // passes, which leaves the decision to the check below.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes, cutOff] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > maxBytes) {
            cutOff();
        }
    });
    // Counts only unread bytes, so it limits the whole body only as long as the caller reads
    // nothing before the reply has finished.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, maxBytes, cutOff] {
        if (reply->bytesAvailable() > maxBytes) {
            cutOff();
        }
    });
}

bool DownloadSources::replyTooLarge(const QNetworkReply* reply)
{
    return reply->property(k_TooLargeProperty).toBool();
}

QNetworkAccessManager* DownloadSources::createNetworkAccessManager(QObject* parent)
{
    auto* nam = new QNetworkAccessManager(parent);
    nam->setStrictTransportSecurityEnabled(true);
    nam->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    return nam;
}

void DownloadSources::setExtraCaCertificates(const QList<QSslCertificate>& certificates)
{
    QMutexLocker locker(&s_TrustLock);
    s_ExtraCaCertificates = certificates;
}

QList<QSslCertificate> DownloadSources::extraCaCertificates()
{
    QMutexLocker locker(&s_TrustLock);
    return s_ExtraCaCertificates;
}
