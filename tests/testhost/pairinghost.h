#pragma once

// The host side of GameStream pairing: the five stages of the PIN handshake, the credential
// variant (web interface user name and password inside the stage-1 phrase), unpair, and the set
// of paired client certificates. Its crypto is the host's own, written against OpenSSL directly.

#include "hostconfig.h"
#include "httpserver.h"
#include "tlsidentity.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>

class PairingHost
{
public:
    PairingHost(HostConfig& config, const TlsIdentity& identity);
    ~PairingHost();

    PairingHost(const PairingHost&) = delete;
    PairingHost& operator=(const PairingHost&) = delete;

    HttpResponse handlePair(const HttpRequest& request);
    HttpResponse handleUnpair(const HttpRequest& request);

    // certSha256: hex SHA-256 of the client certificate's DER form.
    bool isPaired(const QByteArray& certSha256) const;

    // The PIN the user "typed": answers a held stage 1, or is kept for the next one.
    void submitPin(const QString& pin);
    QJsonObject status() const;
    void reset();

    // The host's certificate and key changed (a reinstall); pairings stay as they were.
    void setIdentity(const TlsIdentity& identity);

private:
    struct Session
    {
        QString uniqueId;
        QByteArray clientCertPem;
        QByteArray salt;
        QByteArray aesKey;
        bool sha256 = true;
        int stage = 0;              // last stage answered with paired=1
        QByteArray clientChallenge;
        QByteArray serverSecret;
        QByteArray serverChallenge;
        QByteArray clientHash;
        std::shared_ptr<DeferredReply> held;
    };

    QJsonObject faults() const;
    bool sessionOpen() const;
    HttpResponse stage1(const HttpRequest& request);
    QByteArray stage1Answer(const QString& pin);
    HttpResponse stage2(const QByteArray& encryptedChallenge);
    HttpResponse stage3(const QByteArray& encryptedResponse);
    HttpResponse stage4(const QByteArray& secretAndSignature);
    HttpResponse stage5(const HttpRequest& request);
    HttpResponse refuse();

    HostConfig& m_Config;
    QByteArray m_CertPem;
    QByteArray m_CertSignature;
    void* m_Key = nullptr;          // EVP_PKEY of the host
    void* m_OtherKey = nullptr;     // EVP_PKEY that is not the host's, for the forged-secret fault
    std::optional<Session> m_Session;
    QString m_TypedPin;
    QMap<QByteArray, QString> m_Paired;   // client certificate SHA-256 -> uniqueid
    int m_HeldCount = 0;
};
