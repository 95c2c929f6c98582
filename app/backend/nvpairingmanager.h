#pragma once

#include "nvcomputer.h"
#include "nvhttp.h"

#include <QByteArray>
#include <QSslCertificate>
#include <QString>

#include <memory>

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

// The text a user gives for pairing is a PIN, or "user:password" for the host web interface.
class AuthPhrase
{
public:
    // Settings key of the PIN that stands in for a typed one in credential pairing.
    static const char* const kCredentialPinKey;
    // Used when the setting is absent or not a run of decimal digits.
    static const char* const kDefaultCredentialPin;

    static bool isCredentials(const QString& pinOrCreds);
    // "userpass:" + Base64 of the credentials, or "getservercert" for a PIN.
    static QString buildPhrase(const QString& pinOrCreds);
    // The credential PIN for credentials, else the text itself.
    static QString effectivePin(const QString& pinOrCreds);
    static QString credentialPin();
    static QString encodePhraseForQuery(const QString& phrase);
};

// One pairing attempt with one host: the five-stage PIN handshake of the GameStream protocol.
class NvPairingManager
{
public:
    enum PairState
    {
        PAIRED,
        PIN_WRONG,
        FAILED,
        ALREADY_IN_PROGRESS
    };

    // Throws std::runtime_error when the client identity cannot be loaded.
    NvPairingManager(NvComputer* computer, std::shared_ptr<RequestCancellation> cancellation);
    ~NvPairingManager();

    NvPairingManager(const NvPairingManager&) = delete;
    NvPairingManager& operator=(const NvPairingManager&) = delete;

    // serverCert receives the host certificate on PAIRED. Request-layer exceptions pass through.
    PairState pair(const QString& appVersion, const QString& pin, QSslCertificate& serverCert);

    enum HashAlgorithm
    {
        HA_SHA1,
        HA_SHA256
    };

    // How pairing reads the host's stage replies (public so the fuzz target reads them alike).
    static bool isPaired(const NvXmlReply& reply);
    enum CertificateReply
    {
        CR_OK,
        CR_EMPTY,       // no plaincert: the host is pairing with someone else
        CR_UNREADABLE,  // not a PEM certificate
        CR_TOO_LARGE    // larger than kMaxCertificatePemBytes
    };
    // The most of a host certificate (PEM) that is pinned: it is copied into the host list and
    // into every transfer record of the host, whose size is bounded.
    static constexpr qsizetype kMaxCertificatePemBytes = 16384;
    // Stage 1: the host certificate as PEM and parsed.
    static CertificateReply readServerCertificate(const NvXmlReply& reply, QByteArray& pem,
                                                  QSslCertificate& certificate);
    // Stage 2: the host's response digest and challenge; false when the decrypted answer is
    // shorter than both.
    static bool readChallengeResponse(const NvXmlReply& reply, const QByteArray& aesKey,
                                      HashAlgorithm algorithm, QByteArray& serverResponse,
                                      QByteArray& serverChallenge);
    // Stage 3: the host secret, when its signature verifies under the stage-1 certificate.
    static bool readPairingSecret(const NvXmlReply& reply, const QByteArray& serverCertPem,
                                  QByteArray& serverSecret);

    static QByteArray deriveAesKey(const QByteArray& salt, const QString& pin, HashAlgorithm algorithm);
    static int hashLength(HashAlgorithm algorithm);

private:

    static QByteArray generateRandomBytes(int length);
    static QByteArray saltPin(const QByteArray& salt, const QString& pin);
    static QByteArray hash(const QByteArray& data, HashAlgorithm algorithm);
    static QByteArray encrypt(const QByteArray& plaintext, const QByteArray& key);
    static QByteArray decrypt(const QByteArray& ciphertext, const QByteArray& key);
    static QByteArray getSignatureFromPemCert(const QByteArray& certificate);
    static bool verifySignature(const QByteArray& data, const QByteArray& signature,
                                const QByteArray& serverCertificate);
    QByteArray signMessage(const QByteArray& message) const;

    NvXmlReply sendStage(const QUrl& baseUrl, const QString& arguments, int timeoutMs);
    void unpair();

    NvHTTP m_Http;
    X509* m_Cert = nullptr;
    EVP_PKEY* m_PrivateKey = nullptr;
    // The certificate the host was known by before this attempt (credential pairing pins it).
    QSslCertificate m_KnownServerCert;
};
