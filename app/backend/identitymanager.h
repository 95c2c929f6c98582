#pragma once

#include <QByteArray>
#include <QMutex>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>

// The process-wide client identity: RSA key, self-signed certificate and unique id.
class IdentityManager
{
public:
    static IdentityManager* get();

    QByteArray getCertificate();
    QByteArray getPrivateKey();
    QSslCertificate getSslCertificate();
    QSslKey getSslKey();
    QSslConfiguration getSslConfig();
    QString getUniqueId();

    // The settings file holds the private key: keep it readable by its owner only. Call after
    // every write of identity keys (a rewrite of an existing file keeps its mode).
    static void restrictSettingsFile();

private:
    IdentityManager();

    void createCredentials();

    QByteArray m_CachedPrivateKey;
    QByteArray m_CachedPemCert;
    QString m_CachedUniqueId;
    QSslCertificate m_CachedSslCert;
    QSslKey m_CachedSslKey;

    QMutex m_UniqueIdMutex;
    // Every polling thread asks for the TLS identity; the lazily made copies are shared.
    QMutex m_SslMutex;

    static IdentityManager* s_Im;
};
