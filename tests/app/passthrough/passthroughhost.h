#pragma once

// Runs the fake Corvantis host of the clipboard and camera endpoints
// (tests/testhost/passthrough/passthrough_host.py) on loopback and talks to its control
// channel: the stream's keys, reply rules per endpoint and operation, and what it received.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

class PassthroughHost
{
public:
    PassthroughHost() = default;
    ~PassthroughHost();
    PassthroughHost(const PassthroughHost&) = delete;
    PassthroughHost& operator=(const PassthroughHost&) = delete;

    // Starts the host with the client's derivation labels; with a client identity the host
    // accepts only that certificate. rsaKey: the pinned certificate has an RSA key, so that the
    // stream test host can present the same certificate (certificateFile, keyFile).
    bool start(const QSslConfiguration& clientIdentity = QSslConfiguration(), bool rsaKey = false);
    QString certificateFile() const { return m_CertificateFile; }
    QString keyFile() const { return m_KeyFile; }

    quint16 port() const { return m_Port; }
    QUrl baseUrl() const;
    QSslCertificate certificate() const { return m_Certificate; }
    QSslCertificate impostor() const { return m_Impostor; }

    // One control command; the answer, or an object with "ok" false.
    QJsonObject command(const QJsonObject& request);
    bool setSession(const QByteArray& streamKey, const QByteArray& clipboardId,
                    const QByteArray& cameraId);
    bool useCertificate(const QString& which);
    bool setClipboardRule(const QJsonObject& rule);
    // op: an operation code, or -1 for every operation without rules of its own.
    bool setCameraRules(int op, const QJsonArray& rules);
    bool release();
    QJsonArray records(int since = 0, bool payloads = false);
    QJsonObject stats();
    bool clear();
    // Every other request goes to the GameStream host's HTTPS port, whose launch replies then
    // give the channels' keys.
    bool forwardTo(quint16 httpsPort);

    // A TLS configuration holding a fresh client certificate and key.
    static QSslConfiguration makeIdentity();

private:
    QProcess m_Process;
    quint16 m_Port = 0;
    QSslCertificate m_Certificate;
    QSslCertificate m_Impostor;
    QString m_CertificateFile;
    QString m_KeyFile;
    QByteArray m_Buffer;
};
