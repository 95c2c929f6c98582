/*
 * Downloads a short version text, stores it in the settings if it is well formed, and compares
 * host versions with the stored one. start sends the request, and the manager's finished signal
 * brings the reply to handleCompatInfoFetched, which emits fetchFinished on success and failure
 * alike. The comparison is static and reads only the settings, so it needs no fetcher and works
 * with a value from an earlier run. A host version that cannot be judged counts as supported.
 */
#include "settings/compatfetcher.h"

#include "settings/downloadsources.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSettings>
#include <QtDebug>

const char* const CompatFetcher::kLatestSupportedVersionKey = "latestsupportedversion-v1";

CompatFetcher::CompatFetcher(QObject* parent)
    : QObject(parent),
      m_Nam(DownloadSources::createNetworkAccessManager(this))
{
    connect(m_Nam, &QNetworkAccessManager::finished, this, &CompatFetcher::handleCompatInfoFetched);
}

void CompatFetcher::start()
{
    if (!m_Nam) {
        return;
    }
    QNetworkReply* reply = m_Nam->get(DownloadSources::makeRequest(DownloadSources::url(DownloadSources::DS_COMPATIBILITY)));
    // The file is a short version text; anything much larger is not it.
    DownloadSources::limitReplySize(reply, kMaxBodyBytes);
}

bool CompatFetcher::isVersionText(const QString& text)
{
    static const QRegularExpression s_Format(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,9}(\\.[0-9]{1,9}){1,3}")));
    return s_Format.match(text).hasMatch();
}

void CompatFetcher::handleCompatInfoFetched(QNetworkReply* reply)
{
    Q_ASSERT(reply->isFinished());

    // Deletion is deferred because this slot runs inside the manager's own signal. The null
    // pointer then tells start that the fetch is over.
    m_Nam->deleteLater();
    m_Nam = nullptr;

    if (reply->error() != QNetworkReply::NoError) {
        qWarning().noquote() << "Failed to download latest compatibility data:"
                             << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
        reply->deleteLater();
        emit fetchFinished();
        return;
    }

    reply->deleteLater();
    // Reading one byte past the limit tells a body that is too long from one of exactly 4096
    // bytes.
    const QByteArray body = reply->read(kMaxBodyBytes + 1);
    const QString version = QString::fromUtf8(body).trimmed();
    // An error page or a truncated body must not replace the value that is known to be good.
    if (body.size() > kMaxBodyBytes || !isVersionText(version)) {
        qWarning() << "Ignoring compatibility data that is not a version:" << version.left(64);
        emit fetchFinished();
        return;
    }

    QSettings().setValue(kLatestSupportedVersionKey, version);
    qInfo().noquote() << "Latest supported GFE server:" << version;
    emit fetchFinished();
}

bool CompatFetcher::isGfeVersionSupported(const QString& gfeVersion)
{
    if (gfeVersion.trimmed().isEmpty()) {
        return true;
    }
    const QString latest = QSettings().value(kLatestSupportedVersionKey).toString();
    if (latest.isEmpty()) {
        return true;
    }

    const QStringList hostParts = gfeVersion.split('.');
    const QStringList latestParts = latest.split('.');
    if (hostParts.size() < 2) {
        qWarning() << "Failed to parse GFE version:" << gfeVersion;
        return true;
    }
    if (latestParts.size() < 2) {
        qWarning() << "Failed to parse latest supported version:" << latest;
        return true;
    }

    // The shorter version is filled up with zeros, so host 3.23 equals 3.23.0 and is older than
    // 3.23.0.74.
    const int count = qMax(hostParts.size(), latestParts.size());
    for (int i = 0; i < count; i++) {
        int hostComponent = 0;
        if (i < hostParts.size()) {
            bool ok = false;
            // Parts are parsed only as they are reached, so unreadable text behind the deciding
            // part has no effect: host 4.x against 3.1 is refused at the 4.
            hostComponent = hostParts[i].toInt(&ok, 10);
            if (!ok || hostComponent < 0) {
                qWarning() << "Failed to parse GFE version:" << gfeVersion;
                return true;
            }
        }
        int latestComponent = 0;
        if (i < latestParts.size()) {
            bool ok = false;
            latestComponent = latestParts[i].toInt(&ok, 10);
            if (!ok || latestComponent < 0) {
                qWarning() << "Failed to parse latest supported version:" << latest;
                return true;
            }
        }
        if (hostComponent < latestComponent) {
            return true;
        }
        if (hostComponent > latestComponent) {
            qWarning() << "GFE version" << gfeVersion << "is not supported by this version of Tessavane";
            return false;
        }
    }
    return true;
}
