/*
 * Pairs this client with a host through five requests, starting from a PIN or from "user:password"
 * text, and hands back the host's certificate on success. Salt and PIN give an AES key; both sides
 * then exchange encrypted challenges, hashes and signed secrets, which tie that key to the
 * certificates exchanged in stage 1. The stages must run in order, since each one uses bytes kept
 * from earlier replies. The static read functions take replies apart, while pair() decides the
 * result. The request object is shared state: the certificate set on it during pairing is the one
 * the closing HTTPS stage is checked against.
 */
#include "nvpairingmanager.h"
#include "identitymanager.h"

#include <QSettings>
#include <QtDebug>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include <new>
#include <stdexcept>

const char* const AuthPhrase::kCredentialPinKey = "credentialpairingpin";
const char* const AuthPhrase::kDefaultCredentialPin = "5931";

static constexpr int k_SaltLength = 16;
static constexpr int k_ChallengeLength = 16;
static constexpr int k_SecretLength = 16;
static constexpr int k_AesKeyLength = 16;
// SHA-1 gives 20 bytes, which is not a whole number of AES blocks; 32 holds either digest and is
// exactly two blocks.
static constexpr int k_PaddedHashLength = 32;
static constexpr int k_StageTimeoutMs = 5000;
static constexpr int k_UnpairTimeoutMs = 5000;
static constexpr int k_FirstSha256Generation = 7;

// Ends in "&" because sendStage() appends the stage's own arguments directly.
static const char* const k_StagePrefix = "devicename=roth&updateState=1&";

// The colon alone decides: "1234" is a PIN, "user:pw" is credentials. A PIN containing a colon
// would therefore be treated as credentials.
bool AuthPhrase::isCredentials(const QString& pinOrCreds)
{
    return pinOrCreds.contains(':');
}

// Credentials are carried in the phrase itself: "a:b" becomes "userpass:YTpi". A PIN is not sent;
// it only enters the AES key.
QString AuthPhrase::buildPhrase(const QString& pinOrCreds)
{
    if (isCredentials(pinOrCreds)) {
        return "userpass:" + QString::fromLatin1(pinOrCreds.toUtf8().toBase64());
    }
    return "getservercert";
}

// Uses the stored PIN only if it is non-empty and made of ASCII digits; "12a4" or a missing
// setting gives the default. It stays text, so leading zeros count.
QString AuthPhrase::credentialPin()
{
    QString pin = QSettings().value(kCredentialPinKey).toString();
    bool digitsOnly = !pin.isEmpty();
    for (QChar c : pin) {
        digitsOnly = digitsOnly && c >= '0' && c <= '9';
    }
    return digitsOnly ? pin : QString(kDefaultCredentialPin);
}

// The PIN that goes into the AES key. Credentials are not used for the key; they are replaced by
// credentialPin().
QString AuthPhrase::effectivePin(const QString& pinOrCreds)
{
    return isCredentials(pinOrCreds) ? credentialPin() : pinOrCreds;
}

// Base64 may contain "+", "/" and "=", which can change meaning inside a query, so the phrase is
// escaped: "userpass:YTpi" becomes "userpass%3AYTpi".
QString AuthPhrase::encodePhraseForQuery(const QString& phrase)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(phrase));
}

static QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

// m_KnownServerCert keeps the certificate known before pairing, because pair() later replaces the
// one in m_Http. It is read from m_Http, so m_Http has to be declared first in the class. Throws
// if our own certificate or key cannot be loaded.
NvPairingManager::NvPairingManager(NvComputer* computer,
                                   std::shared_ptr<RequestCancellation> cancellation)
    : m_Http(computer),
      m_KnownServerCert(m_Http.serverCert())
{
    m_Http.setCancellation(std::move(cancellation));

    QByteArray certPem = IdentityManager::get()->getCertificate();
    // The BIO reads the array's memory without copying it, so certPem must outlive the BIO.
    BIO* bio = BIO_new_mem_buf(certPem.constData(), static_cast<int>(certPem.size()));
    if (bio == nullptr) {
        throw std::bad_alloc();
    }
    m_Cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (m_Cert == nullptr) {
        throw std::runtime_error("Unable to load certificate");
    }

    QByteArray keyPem = IdentityManager::get()->getPrivateKey();
    bio = BIO_new_mem_buf(keyPem.constData(), static_cast<int>(keyPem.size()));
    if (bio == nullptr) {
        // The destructor does not run when a constructor throws, so the certificate already loaded
        // must be freed here.
        X509_free(m_Cert);
        throw std::bad_alloc();
    }
    m_PrivateKey = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (m_PrivateKey == nullptr) {
        X509_free(m_Cert);
        throw std::runtime_error("Unable to load private key");
    }
}

NvPairingManager::~NvPairingManager()
{
    X509_free(m_Cert);
    EVP_PKEY_free(m_PrivateKey);
}

// Throws when the generator fails, so a salt, challenge or secret is never left as the zeros the
// array starts with.
QByteArray NvPairingManager::generateRandomBytes(int length)
{
    QByteArray bytes(length, 0);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), length) != 1) {
        throw std::runtime_error("Unable to generate random bytes");
    }
    return bytes;
}

// The order is part of the key: 16 salt bytes, then one byte per PIN character, so a four-digit
// PIN gives 20 bytes to hash.
QByteArray NvPairingManager::saltPin(const QByteArray& salt, const QString& pin)
{
    return salt + pin.toLatin1();
}

QByteArray NvPairingManager::hash(const QByteArray& data, HashAlgorithm algorithm)
{
    const EVP_MD* md = algorithm == HA_SHA1 ? EVP_sha1() : EVP_sha256();
    QByteArray digest(EVP_MD_get_size(md), 0);
    unsigned int length = 0;
    if (EVP_Digest(data.constData(), static_cast<size_t>(data.size()),
                   reinterpret_cast<unsigned char*>(digest.data()), &length, md, nullptr) != 1) {
        throw std::bad_alloc();
    }
    digest.truncate(static_cast<qsizetype>(length));
    return digest;
}

// Keeps the first 16 digest bytes: SHA-1 loses its last 4, SHA-256 its last 16. The host must
// arrive at the same key from the same salt, PIN and algorithm.
QByteArray NvPairingManager::deriveAesKey(const QByteArray& salt, const QString& pin,
                                          HashAlgorithm algorithm)
{
    return hash(saltPin(salt, pin), algorithm).left(k_AesKeyLength);
}

// AES-128 in ECB mode without padding, in either direction. The output is as long as the input,
// and callers rely on that when they check lengths after decrypting.
static QByteArray aesEcb(const QByteArray& input, const QByteArray& key, bool encrypting)
{
    // OpenSSL reads 16 key bytes through a bare pointer, so a shorter array would be read past its
    // end.
    if (key.size() != k_AesKeyLength) {
        throw std::invalid_argument("Pairing AES key must be 16 bytes");
    }

    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (ctx == nullptr) {
        throw std::bad_alloc();
    }

    // Only whole blocks are transformed; a partial tail stays zero.
    QByteArray output(input.size(), 0);
    // Rounds down to whole blocks: 48 stays 48, while 20 becomes 16 and leaves the last 4 output
    // bytes zero.
    int wholeBlocks = static_cast<int>(input.size() / 16) * 16;
    int written = 0;
    // Padding must be off. Otherwise decryption would hold back the last block until a final call,
    // which is not made here.
    bool ok = EVP_CipherInit_ex(ctx, EVP_aes_128_ecb(), nullptr,
                                reinterpret_cast<const unsigned char*>(key.constData()), nullptr,
                                encrypting ? 1 : 0) == 1 &&
              EVP_CIPHER_CTX_set_padding(ctx, 0) == 1 &&
              EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(output.data()), &written,
                               reinterpret_cast<const unsigned char*>(input.constData()),
                               wholeBlocks) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) {
        throw std::runtime_error("AES operation failed");
    }
    return output;
}

QByteArray NvPairingManager::encrypt(const QByteArray& plaintext, const QByteArray& key)
{
    return aesEcb(plaintext, key, true);
}

QByteArray NvPairingManager::decrypt(const QByteArray& ciphertext, const QByteArray& key)
{
    return aesEcb(ciphertext, key, false);
}

// Returns null when the text holds no readable certificate. The caller owns the result and must
// free it.
static X509* readPemCertificate(const QByteArray& pem)
{
    BIO* bio = BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size()));
    if (bio == nullptr) {
        throw std::bad_alloc();
    }
    X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    return cert;
}

// Returns the signature bytes inside the certificate, which both challenge hashes include.
// Unreadable input gives an empty array.
QByteArray NvPairingManager::getSignatureFromPemCert(const QByteArray& certificate)
{
    X509* cert = readPemCertificate(certificate);
    if (cert == nullptr) {
        return QByteArray();
    }
    const ASN1_BIT_STRING* signature = nullptr;
    X509_get0_signature(&signature, nullptr, cert);
    QByteArray bytes;
    if (signature != nullptr) {
        // The signature pointer belongs to cert, so the bytes are copied before cert is freed.
        bytes = QByteArray(reinterpret_cast<const char*>(ASN1_STRING_get0_data(signature)),
                           ASN1_STRING_length(signature));
    }
    X509_free(cert);
    return bytes;
}

// Checks a SHA-256 signature against the certificate's public key. An unreadable certificate and a
// wrong signature both return false; a certificate whose key cannot be extracted throws.
bool NvPairingManager::verifySignature(const QByteArray& data, const QByteArray& signature,
                                       const QByteArray& serverCertificate)
{
    X509* cert = readPemCertificate(serverCertificate);
    if (cert == nullptr) {
        return false;
    }
    // The key comes with its own reference, so it stays valid after the certificate is freed.
    EVP_PKEY* publicKey = X509_get_pubkey(cert);
    X509_free(cert);
    if (publicKey == nullptr) {
        throw std::bad_alloc();
    }

    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    if (ctx == nullptr) {
        EVP_PKEY_free(publicKey);
        throw std::bad_alloc();
    }
    bool valid = EVP_DigestVerifyInit(ctx, nullptr, EVP_sha256(), nullptr, publicKey) == 1 &&
                 EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(signature.constData()),
                                  static_cast<size_t>(signature.size()),
                                  reinterpret_cast<const unsigned char*>(data.constData()),
                                  static_cast<size_t>(data.size())) == 1;
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(publicKey);
    return valid;
}

// Signs with our private key in two passes: the first, without a buffer, asks for the largest
// possible size, the second writes the signature.
QByteArray NvPairingManager::signMessage(const QByteArray& message) const
{
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    if (ctx == nullptr) {
        throw std::bad_alloc();
    }
    size_t length = 0;
    QByteArray signature;
    bool ok = EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, m_PrivateKey) == 1 &&
              EVP_DigestSign(ctx, nullptr, &length,
                             reinterpret_cast<const unsigned char*>(message.constData()),
                             static_cast<size_t>(message.size())) == 1;
    if (ok) {
        signature.resize(static_cast<qsizetype>(length));
        ok = EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(signature.data()), &length,
                            reinterpret_cast<const unsigned char*>(message.constData()),
                            static_cast<size_t>(message.size())) == 1;
        // The second pass reports the real length, which for some key types is below the maximum.
        signature.truncate(static_cast<qsizetype>(length));
    }
    EVP_MD_CTX_free(ctx);
    if (!ok) {
        throw std::runtime_error("Unable to sign pairing message");
    }
    return signature;
}

// Sends one pairing request. Transport failures and a status other than 200 leave as exceptions;
// whether the host said "paired" is left to the caller.
NvXmlReply NvPairingManager::sendStage(const QUrl& baseUrl, const QString& arguments, int timeoutMs)
{
    NvXmlReply reply = m_Http.openConnectionToReply(baseUrl, "pair", k_StagePrefix + arguments,
                                                    timeoutMs, NvHTTP::NVLL_VERBOSE);
    NvHTTP::verifyResponseStatus(reply);
    return reply;
}

bool NvPairingManager::isPaired(const NvXmlReply& reply)
{
    return reply.text("paired") == QLatin1String("1");
}

// Must match the digest sizes hash() returns, since readChallengeResponse() splits the host's
// reply at this length.
int NvPairingManager::hashLength(HashAlgorithm algorithm)
{
    return algorithm == HA_SHA256 ? 32 : 20;
}

// Sets certificate only with CR_OK; pem is overwritten in every case. The size limit is applied
// before either parser sees the data.
NvPairingManager::CertificateReply
NvPairingManager::readServerCertificate(const NvXmlReply& reply, QByteArray& pem,
                                        QSslCertificate& certificate)
{
    pem = reply.hexBytes("plaincert");
    if (pem.isEmpty()) {
        return CR_EMPTY;
    }
    if (pem.size() > kMaxCertificatePemBytes) {
        return CR_TOO_LARGE;
    }

    // Both readers must take it: Qt pins it, OpenSSL checks the signatures made with it.
    QList<QSslCertificate> parsed = QSslCertificate::fromData(pem, QSsl::Pem);
    X509* x509 = readPemCertificate(pem);
    const bool readable = !parsed.isEmpty() && x509 != nullptr;
    X509_free(x509);
    if (!readable) {
        return CR_UNREADABLE;
    }
    certificate = parsed.first();
    return CR_OK;
}

// The decrypted reply is the host's hash followed by its 16-byte challenge. SHA-256 needs at least
// 32 + 16 = 48 bytes, SHA-1 20 + 16 = 36; extra bytes are ignored. On false the outputs are
// untouched.
bool NvPairingManager::readChallengeResponse(const NvXmlReply& reply, const QByteArray& aesKey,
                                             HashAlgorithm algorithm, QByteArray& serverResponse,
                                             QByteArray& serverChallenge)
{
    const int length = hashLength(algorithm);
    QByteArray response = decrypt(reply.hexBytes("challengeresponse"), aesKey);
    if (response.size() < length + k_ChallengeLength) {
        return false;
    }
    serverResponse = response.left(length);
    serverChallenge = response.mid(length, k_ChallengeLength);
    return true;
}

// The first 16 bytes are the host's secret and the rest is its signature over them: 272 bytes
// would mean a 256-byte signature. True shows that the sender holds the private key of
// serverCertPem.
bool NvPairingManager::readPairingSecret(const NvXmlReply& reply, const QByteArray& serverCertPem,
                                         QByteArray& serverSecret)
{
    QByteArray pairingSecret = reply.hexBytes("pairingsecret");
    serverSecret = pairingSecret.left(k_SecretLength);
    return verifySignature(serverSecret, pairingSecret.mid(k_SecretLength), serverCertPem);
}

void NvPairingManager::unpair()
{
    m_Http.openConnectionToString(m_Http.m_BaseUrlHttp, "unpair", QString(), k_UnpairTimeoutMs,
                                  NvHTTP::NVLL_VERBOSE);
}

// Returns PAIRED only after all five stages; serverCert is written in that case alone. Request
// failures and cancellation come out as exceptions instead of a state.
NvPairingManager::PairState NvPairingManager::pair(const QString& appVersion, const QString& pin,
                                                   QSslCertificate& serverCert)
{
    QList<int> quad = NvHTTP::parseQuad(appVersion);
    // Without a readable version the host is treated as generation 7 and gets SHA-256; a major
    // version of 6 would select SHA-1.
    int serverMajorVersion = quad.isEmpty() ? k_FirstSha256Generation : quad.first();
    qInfo() << "Pairing with server generation:" << serverMajorVersion;

    HashAlgorithm hashAlgo = serverMajorVersion >= k_FirstSha256Generation ? HA_SHA256 : HA_SHA1;

    QByteArray salt = generateRandomBytes(k_SaltLength);
    bool credentials = AuthPhrase::isCredentials(pin);
    QByteArray aesKey = deriveAesKey(salt, AuthPhrase::effectivePin(pin), hashAlgo);
    QString phrase = AuthPhrase::buildPhrase(pin);

    QUrl baseUrl = m_Http.m_BaseUrlHttp;
    if (credentials) {
        // Teaches the request object the HTTPS port. For a known host this already goes over
        // HTTPS with its stored certificate, so a host whose identity changed is refused here,
        // before any credentials are sent.
        m_Http.getServerInfo(NvHTTP::NVLL_ERROR, true);

        // The credentials travel over this TLS session, so it must be the host we know:
        // a known host keeps its stored certificate; only a new one is pinned on first use.
        if (m_KnownServerCert.isNull()) {
            m_Http.probeHttpsServerCert(k_StageTimeoutMs);
        }
        else {
            m_Http.setServerCert(m_KnownServerCert);
        }
        // baseUrl is a copy, so it must be taken after the port has been learned. Credentials then
        // use HTTPS for every stage, while a PIN uses plain HTTP for stages 1 to 4.
        baseUrl = m_Http.m_BaseUrlHttps;
    }

    // Stage 1: certificate exchange; the host holds its answer until the user types the PIN.
    NvXmlReply reply = sendStage(baseUrl,
                                 "phrase=" + AuthPhrase::encodePhraseForQuery(phrase) +
                                     "&salt=" + hex(salt) +
                                     "&clientcert=" + hex(IdentityManager::get()->getCertificate()),
                                 0);
    if (!isPaired(reply)) {
        qCritical() << "Failed pairing at stage #1";
        return FAILED;
    }

    QByteArray serverCertPem;
    QSslCertificate hostCert;
    switch (readServerCertificate(reply, serverCertPem, hostCert)) {
    // The host accepted the request but sent no certificate, which is taken to mean that another
    // pairing is under way.
    case CR_EMPTY:
        qCritical() << "Server likely already pairing";
        unpair();
        return ALREADY_IN_PROGRESS;
    case CR_UNREADABLE:
        qCritical() << "Failed to parse plaincert";
        unpair();
        return FAILED;
    case CR_TOO_LARGE:
        qCritical() << "Host certificate exceeds" << kMaxCertificatePemBytes << "bytes";
        unpair();
        return FAILED;
    case CR_OK:
        break;
    }

    if (credentials && hostCert != m_Http.serverCert()) {
        // The TLS peer that received the credentials must be the host that now pairs.
        qCritical() << "Stage #1 certificate differs from the host's TLS certificate";
        unpair();
        return FAILED;
    }

    // From here HTTPS requests expect this certificate, which stage 5 depends on. It is still
    // unproven: the signature and hash checks after stage 3 decide whether it belongs to the host
    // that knows the PIN.
    m_Http.setServerCert(hostCert);

    // Stage 2: our challenge.
    QByteArray clientChallenge = generateRandomBytes(k_ChallengeLength);
    reply = sendStage(baseUrl, "clientchallenge=" + hex(encrypt(clientChallenge, aesKey)),
                      k_StageTimeoutMs);
    // The host's hash cannot be checked yet, because it also covers a secret the host reveals only
    // in stage 3.
    QByteArray serverResponse;
    QByteArray serverChallenge;
    if (!isPaired(reply) ||
        !readChallengeResponse(reply, aesKey, hashAlgo, serverResponse, serverChallenge)) {
        qCritical() << "Failed pairing at stage #2";
        unpair();
        return FAILED;
    }

    // Stage 3: answer the host's challenge.
    QByteArray clientSecret = generateRandomBytes(k_SecretLength);
    // The hash commits us to clientSecret before stage 4 reveals it. The order of the parts
    // matters, and it mirrors the one used for the host's hash below.
    QByteArray answer = serverChallenge +
                        getSignatureFromPemCert(IdentityManager::get()->getCertificate()) +
                        clientSecret;
    QByteArray paddedHash = hash(answer, hashAlgo);
    // A SHA-1 digest gets 12 zero bytes, a SHA-256 digest none. Unpadded, the last 4 bytes of a
    // SHA-1 digest would be lost in encrypt().
    paddedHash.append(QByteArray(k_PaddedHashLength - paddedHash.size(), 0));
    reply = sendStage(baseUrl, "serverchallengeresp=" + hex(encrypt(paddedHash, aesKey)),
                      k_StageTimeoutMs);
    if (!isPaired(reply)) {
        qCritical() << "Failed pairing at stage #3";
        unpair();
        return FAILED;
    }

    QByteArray serverSecret;
    if (!readPairingSecret(reply, serverCertPem, serverSecret)) {
        qCritical() << "MITM detected";
        unpair();
        return FAILED;
    }

    // Rebuilds the hash the host sent in stage 2. With another PIN the host has another AES key,
    // decrypts our challenge to different bytes, and its hash cannot match.
    QByteArray expected = clientChallenge + getSignatureFromPemCert(serverCertPem) + serverSecret;
    if (hash(expected, hashAlgo) != serverResponse) {
        qCritical() << "Incorrect PIN";
        unpair();
        return PIN_WRONG;
    }

    // Stage 4: our secret, signed.
    reply = sendStage(baseUrl, "clientpairingsecret=" + hex(clientSecret + signMessage(clientSecret)),
                      k_StageTimeoutMs);
    if (!isPaired(reply)) {
        qCritical() << "Failed pairing at stage #4";
        unpair();
        return FAILED;
    }

    // Stage 5: the host proves it accepts our certificate over TLS.
    reply = sendStage(m_Http.m_BaseUrlHttps, "phrase=pairchallenge", k_StageTimeoutMs);
    if (!isPaired(reply)) {
        qCritical() << "Failed pairing at stage #5";
        unpair();
        return FAILED;
    }

    // A cancel that arrived during the last stage wins over the result.
    m_Http.checkCancelled();

    serverCert = hostCert;
    return PAIRED;
}
