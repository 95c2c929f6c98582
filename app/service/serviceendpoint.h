#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

class QNetworkReply;

// Where the cloud service's REST API lives and how requests to it are built. Shared by every
// client of the service (sign-in and power jobs, forced shutdown, usage plan, allowances), each of
// which reads its replies with its own parsing.
class ServiceEndpoint
{
public:
    // Built-in default base address, used when the setting below is absent or not acceptable.
    static const char kBuiltInBaseUrl[];

    // Settings key of the default base address ("service/apibase").
    static QString baseUrlKey();

    // The setting when it is an acceptable base address, else the built-in one.
    static QUrl defaultBaseUrl();

    // The one check every base address passes before a request goes to it: a valid URL with the
    // scheme "https", a non-empty host and no user information, query or fragment.
    static bool isAcceptableBaseUrl(const QUrl& url);

    // The base address with its whole path replaced by path (scheme, host and port kept).
    static QUrl endpointUrl(const QUrl& base, const QString& path);

    // "k1=v1&k2=v2" in the given order; every byte except letters, digits and "-", ".", "_", "~"
    // is percent-encoded, so "+", "&", "=" and "%" in a value arrive as sent. Used for form
    // bodies and query strings alike.
    static QByteArray encodeFields(const QList<QPair<QString, QString>>& fields);

    // The platform's trust store plus the client's extra authorities
    // (DownloadSources::setExtraCaCertificates, where tests install their loopback authority);
    // no client certificate.
    static QSslConfiguration sslConfiguration();
};
