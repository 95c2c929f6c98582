/*
 * Chooses the base address of the service's REST API and builds the URLs, field strings and TLS
 * settings for calls to it. A configured address must pass isAcceptableBaseUrl before it replaces
 * the built-in one. Nothing is cached, so a changed setting counts from the next call to
 * defaultBaseUrl.
 */
#include "service/serviceendpoint.h"

#include "settings/downloadsources.h"

#include <QSettings>
#include <QtDebug>

const char ServiceEndpoint::kBuiltInBaseUrl[] = "https://api.halvenor.com";

QString ServiceEndpoint::baseUrlKey()
{
    return QStringLiteral("service/apibase");
}

QUrl ServiceEndpoint::defaultBaseUrl()
{
    const QString configured = QSettings().value(baseUrlKey()).toString().trimmed();
    if (!configured.isEmpty()) {
        // Strict parsing repairs nothing: a malformed setting gives an invalid URL and falls
        // through to the built-in address.
        const QUrl url(configured, QUrl::StrictMode);
        if (isAcceptableBaseUrl(url)) {
            return url;
        }
        // The value itself may carry user information; only the key is named.
        qWarning() << "Ignoring service base address that is not a plain HTTPS address:" << baseUrlKey();
    }
    return QUrl(QString::fromLatin1(kBuiltInBaseUrl));
}

bool ServiceEndpoint::isAcceptableBaseUrl(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() &&
           url.userInfo().isEmpty() && !url.hasQuery() && !url.hasFragment();
}

QUrl ServiceEndpoint::endpointUrl(const QUrl& base, const QString& path)
{
    QUrl url = base;
    url.setPath(path);
    // A null string removes the query together with its "?"; an empty, non-null one would leave a
    // bare "?".
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

QByteArray ServiceEndpoint::encodeFields(const QList<QPair<QString, QString>>& fields)
{
    QByteArray out;
    for (const auto& field : fields) {
        // Each field adds at least "=", so out is empty only before the first one.
        if (!out.isEmpty()) {
            out += '&';
        }
        // toPercentEncoding leaves only letters, digits and "-._~" as they are.
        out += QUrl::toPercentEncoding(field.first) + '=' + QUrl::toPercentEncoding(field.second);
    }
    return out;
}

QSslConfiguration ServiceEndpoint::sslConfiguration()
{
    // A copy, so the added authorities do not reach other users of the default.
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    const QList<QSslCertificate> extra = DownloadSources::extraCaCertificates();
    if (!extra.isEmpty()) {
        conf.addCaCertificates(extra);
    }
    return conf;
}
