/*
 * Loads or creates the client's RSA key and self-signed certificate, hands them out as PEM and as
 * Qt TLS objects, and keeps a random unique id. The first get() runs the constructor, which reads
 * both PEM texts from the settings and replaces the pair if either is missing or unreadable. The
 * Qt objects are parsed from the PEM on demand and cached under one mutex, while the id is made on
 * first request under another. Writes to the settings are bracketed by restrictSettingsFile(), so
 * the file has owner-only access before the secret goes in and after it is flushed.
 */
#include "identitymanager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>
#include <QtDebug>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <cstring>
#include <memory>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#define SER_UNIQUEID "uniqueid"
#define SER_CERT "certificate"
#define SER_KEY "key"

static constexpr int k_RsaKeyBits = 2048;
static constexpr long k_CertValiditySeconds = 630720000; // 7300 days
static constexpr const char* k_CertCommonName = "NVIDIA GameStream Client";

IdentityManager* IdentityManager::s_Im = nullptr;

namespace {

// Makes an OpenSSL free function part of the deleter's type, so the smart pointers carry no extra
// state. The function must return void, which is why BIO_free_all is used and not BIO_free.
template<typename T, void (*Free)(T*)>
struct OsslDeleter
{
    void operator()(T* p) const { Free(p); }
};

using BioPtr = std::unique_ptr<BIO, OsslDeleter<BIO, BIO_free_all>>;
using PkeyPtr = std::unique_ptr<EVP_PKEY, OsslDeleter<EVP_PKEY, EVP_PKEY_free>>;
using X509Ptr = std::unique_ptr<X509, OsslDeleter<X509, X509_free>>;

BioPtr newMemBio()
{
    BioPtr bio(BIO_new(BIO_s_mem()));
    if (!bio) {
        throw std::bad_alloc();
    }
    return bio;
}

// The BIO keeps ownership of the buffer; the returned array is a deep copy and stays valid after
// the BIO is freed.
QByteArray bioContents(BIO* bio)
{
    BUF_MEM* mem = nullptr;
    BIO_get_mem_ptr(bio, &mem);
    return QByteArray(mem->data, static_cast<qsizetype>(mem->length));
}

// Reads any PEM private key and writes it back as unencrypted PKCS#8 PEM; empty on failure.
QByteArray normalizePrivateKey(const QByteArray& pem)
{
    // This BIO reads straight from pem's memory without copying it, so pem must outlive it.
    BioPtr in(BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size())));
    if (!in) {
        throw std::bad_alloc();
    }
    PkeyPtr pkey(PEM_read_bio_PrivateKey(in.get(), nullptr, nullptr, nullptr));
    if (!pkey) {
        return {};
    }
    BioPtr out = newMemBio();
    if (!PEM_write_bio_PrivateKey(out.get(), pkey.get(), nullptr, nullptr, 0, nullptr, nullptr)) {
        return {};
    }
    return bioContents(out.get());
}

} // namespace

// The instance is stored only once the constructor has returned, so nothing the constructor calls
// may use get(). It is never deleted.
IdentityManager* IdentityManager::get()
{
    // The first call happens on the main thread during start-up, before any user thread exists.
    if (s_Im == nullptr) {
        s_Im = new IdentityManager();
    }
    return s_Im;
}

void IdentityManager::restrictSettingsFile()
{
    QString path;
    {
        // This object serves only to learn the path and is gone before the file is touched.
        QSettings settings;
        path = settings.fileName();
    }
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) {
        return;
    }

    // On a first run the directory may not exist, and open() would then fail.
    QDir().mkpath(QFileInfo(path).absolutePath());

    // Create the file ourselves so it never exists with looser permissions; later rewrites
    // through a save file take over the mode of the file they replace.
    QByteArray nativePath = QFile::encodeName(path);
    // Without O_TRUNC the existing settings survive. The mode argument applies only to a newly
    // created file, so fchmod covers one that was already there.
    int fd = ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0) {
        ::fchmod(fd, S_IRUSR | S_IWUSR);
        ::close(fd);
    }
    else {
        qWarning() << "Unable to restrict settings file" << path << ":" << strerror(errno);
    }
}

IdentityManager::IdentityManager()
{
    restrictSettingsFile();

    QSettings settings;
    m_CachedPemCert = settings.value(SER_CERT).toByteArray();
    m_CachedPrivateKey = settings.value(SER_KEY).toByteArray();

    if (!m_CachedPemCert.isEmpty() && !m_CachedPrivateKey.isEmpty()) {
        // One unreadable half replaces both, since the certificate carries the public key of the
        // private key stored beside it.
        if (getSslCertificate().isNull()) {
            qWarning() << "Certificate is unreadable";
            createCredentials();
        }
        else if (getSslKey().isNull()) {
            qWarning() << "Private key is unreadable";
            createCredentials();
        }
    }
    else {
        qInfo() << "No existing credentials found";
        createCredentials();
    }

    // Both must be usable now: every host connection presents them.
    if (getSslCertificate().isNull()) {
        qFatal("Certificate is unreadable");
    }
    else if (getSslKey().isNull()) {
        qFatal("Private key is unreadable");
    }
}

// Builds a new pair, proves that it can be read back, and only then stores it. Called from the
// constructor alone, so the PEM fields do not change once get() has returned.
void IdentityManager::createCredentials()
{
    PkeyPtr pkey(EVP_RSA_gen(k_RsaKeyBits));
    if (!pkey) {
        throw std::bad_alloc();
    }

    X509Ptr cert(X509_new());
    if (!cert) {
        throw std::bad_alloc();
    }

    // X.509 versions count from zero, so 2 means version 3.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 0);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), k_CertValiditySeconds);
    X509_set_pubkey(cert.get(), pkey.get());

    // The name still belongs to the certificate and must not be freed. Using it as the issuer too
    // makes the certificate self-signed.
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(k_CertCommonName),
                               -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);

    // Signing comes last because the signature covers the fields set above; a later change would
    // invalidate it.
    if (!X509_sign(cert.get(), pkey.get(), EVP_sha256())) {
        throw std::bad_alloc();
    }

    BioPtr keyBio = newMemBio();
    BioPtr certBio = newMemBio();
    PEM_write_bio_PrivateKey(keyBio.get(), pkey.get(), nullptr, nullptr, 0, nullptr, nullptr);
    PEM_write_bio_X509(certBio.get(), cert.get());

    m_CachedPrivateKey = bioContents(keyBio.get());
    m_CachedPemCert = bioContents(certBio.get());
    // The getters parse only when their cached object is null, so without these resets they could
    // go on returning the old pair.
    m_CachedSslCert.clear();
    m_CachedSslKey.clear();

    if (getSslCertificate().isNull()) {
        qFatal("Newly generated certificate is unreadable");
    }
    if (getSslKey().isNull()) {
        qFatal("Newly generated private key is unreadable");
    }

    restrictSettingsFile();
    {
        QSettings settings;
        settings.setValue(SER_CERT, m_CachedPemCert);
        settings.setValue(SER_KEY, m_CachedPrivateKey);
        // The flush must happen before the second restrictSettingsFile(), so that the mode is set
        // on the file as written.
        settings.sync();
    }
    restrictSettingsFile();

    qInfo() << "Wrote new identity credentials to settings";
}

QByteArray IdentityManager::getCertificate()
{
    return m_CachedPemCert;
}

QByteArray IdentityManager::getPrivateKey()
{
    return m_CachedPrivateKey;
}

QSslCertificate IdentityManager::getSslCertificate()
{
    QMutexLocker locker(&m_SslMutex);
    if (m_CachedSslCert.isNull()) {
        m_CachedSslCert = QSslCertificate(m_CachedPemCert);
    }
    return m_CachedSslCert;
}

// Parses the key on first use. A failed parse leaves the cache null, so callers get a null key and
// the next call tries again.
QSslKey IdentityManager::getSslKey()
{
    QMutexLocker locker(&m_SslMutex);
    if (m_CachedSslKey.isNull()) {
        QByteArray pkcs8 = normalizePrivateKey(m_CachedPrivateKey);
        if (!pkcs8.isEmpty()) {
            m_CachedSslKey = QSslKey(pkcs8, QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey);
        }
    }
    return m_CachedSslKey;
}

QSslConfiguration IdentityManager::getSslConfig()
{
    // The lock is released when the lambda returns. QMutex is not recursive, so holding it across
    // the two getters below would deadlock.
    QSslConfiguration sslConfig = [this] {
        QMutexLocker locker(&m_SslMutex);
        return QSslConfiguration::defaultConfiguration();
    }();
    sslConfig.setLocalCertificate(getSslCertificate());
    sslConfig.setPrivateKey(getSslKey());
    return sslConfig;
}

QString IdentityManager::getUniqueId()
{
    // Several threads may ask first at the same moment; they must all get one id.
    QMutexLocker locker(&m_UniqueIdMutex);

    if (!m_CachedUniqueId.isEmpty()) {
        return m_CachedUniqueId;
    }

    QSettings settings;
    m_CachedUniqueId = settings.value(SER_UNIQUEID).toString();
    if (!m_CachedUniqueId.isEmpty()) {
        qInfo() << "Loaded unique ID from settings:" << m_CachedUniqueId;
        return m_CachedUniqueId;
    }

    quint64 uid = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&uid), sizeof(uid)) != 1) {
        qFatal("Unable to read random bytes for the unique ID");
    }
    // Hexadecimal without padding: 255 becomes "ff", and the longest id has 16 digits. Even 0
    // gives "0", so the cached text is never empty.
    m_CachedUniqueId = QString::number(uid, 16);

    qInfo() << "Generated new unique ID:" << m_CachedUniqueId;

    restrictSettingsFile();
    settings.setValue(SER_UNIQUEID, m_CachedUniqueId);
    settings.sync();
    restrictSettingsFile();

    return m_CachedUniqueId;
}
