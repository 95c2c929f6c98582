#pragma once

// The host's own TLS certificate and key: loaded from PEM files or made fresh (self-signed).

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

struct TlsIdentity
{
    QSslCertificate certificate;
    QSslKey key;

    static TlsIdentity generate(const QString& commonName);
    static TlsIdentity load(const QString& certPath, const QString& keyPath, QString* error);
};
