/*
 * A certificate and its key are either built with OpenSSL or read from PEM files, and both ways
 * end in Qt's TLS types. Generating goes through PEM text in memory, which is the bridge from
 * OpenSSL's objects to Qt's. The two report failure differently: generate throws when it cannot
 * allocate the key or certificate, while load fills in the error text.
 */
#include "tlsidentity.h"

#include <QFile>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include <stdexcept>

static QByteArray drainBio(BIO* bio)
{
    // The memory still belongs to the BIO, so the bytes are copied out; this has to happen before
    // the BIO is freed.
    BUF_MEM* mem = nullptr;
    BIO_get_mem_ptr(bio, &mem);
    return QByteArray(mem->data, static_cast<qsizetype>(mem->length));
}

TlsIdentity TlsIdentity::generate(const QString& commonName)
{
    EVP_PKEY* pkey = EVP_RSA_gen(2048);
    X509* cert = X509_new();
    if (pkey == nullptr || cert == nullptr) {
        throw std::runtime_error("unable to allocate host key");
    }

    // A random serial keeps two runs' certificates apart.
    unsigned char serial[8];
    RAND_bytes(serial, sizeof(serial));
    // Clearing the top bit keeps the serial below 2^63, so it is a positive integer that fits in
    // eight bytes.
    serial[0] &= 0x7F;
    BIGNUM* bn = BN_bin2bn(serial, sizeof(serial), nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert));
    BN_free(bn);

    // The field counts from zero, so 2 means X.509 version 3.
    X509_set_version(cert, 2);
    // Valid from an hour ago, so a client whose clock runs a little behind accepts it too.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 20L * 365 * 24 * 3600);
    X509_set_pubkey(cert, pkey);
    QByteArray cn = commonName.toUtf8();
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(cn.constData()), -1, -1, 0);
    // Issuer and subject are the same, as the certificate is signed with its own key. Signing
    // comes last because the signature covers the fields set above.
    X509_set_issuer_name(cert, name);
    X509_sign(cert, pkey, EVP_sha256());

    BIO* certBio = BIO_new(BIO_s_mem());
    BIO* keyBio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(certBio, cert);
    // Written without a cipher, so QSslKey can read it without a passphrase.
    PEM_write_bio_PrivateKey(keyBio, pkey, nullptr, nullptr, 0, nullptr, nullptr);

    TlsIdentity identity;
    identity.certificate = QSslCertificate(drainBio(certBio), QSsl::Pem);
    identity.key = QSslKey(drainBio(keyBio), QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey);

    BIO_free(certBio);
    BIO_free(keyBio);
    X509_free(cert);
    EVP_PKEY_free(pkey);
    return identity;
}

TlsIdentity TlsIdentity::load(const QString& certPath, const QString& keyPath, QString* error)
{
    TlsIdentity identity;
    QFile certFile(certPath);
    QFile keyFile(keyPath);
    // On a read failure both members stay null.
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) {
        *error = "cannot read certificate or key file";
        return identity;
    }
    identity.certificate = QSslCertificate(certFile.readAll(), QSsl::Pem);
    identity.key = QSslKey(keyFile.readAll(), QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey);
    if (identity.certificate.isNull() || identity.key.isNull()) {
        *error = "certificate or key does not parse";
    }
    return identity;
}
