#include "testhost.h"

#include <QCryptographicHash>

TestHost::TestHost(const QHostAddress& address, const QJsonObject& config, const TlsIdentity& identity)
    : m_Address(address),
      m_Config(config),
      m_Identity(identity),
      m_GameStream(m_Config, m_Log, [this]() { return m_HttpsPort; }),
      m_Control(*this),
      m_HttpServer("http", [this](const HttpRequest& r) { return m_GameStream.handle(r); }),
      m_HttpsServer("https", [this](const HttpRequest& r) { return m_GameStream.handle(r); }),
      m_ControlServer("control", [this](const HttpRequest& r) { return m_Control.handle(r); })
{
    m_TlsConfig = QSslConfiguration::defaultConfiguration();
    m_TlsConfig.setLocalCertificate(m_Identity.certificate);
    m_TlsConfig.setPrivateKey(m_Identity.key);
    // Ask for a client certificate, accept whatever comes, and record it.
    m_TlsConfig.setPeerVerifyMode(QSslSocket::QueryPeer);
}

bool TestHost::start(quint16 httpPort, quint16 httpsPort, quint16 controlPort, QString* error)
{
    if (!m_HttpServer.listen(m_Address, httpPort, nullptr)) {
        *error = "http listener: " + m_HttpServer.errorString();
        return false;
    }
    if (!m_HttpsServer.listen(m_Address, httpsPort, &m_TlsConfig)) {
        *error = "https listener: " + m_HttpsServer.errorString();
        return false;
    }
    if (!m_ControlServer.listen(m_Address, controlPort, nullptr)) {
        *error = "control listener: " + m_ControlServer.errorString();
        return false;
    }
    m_HttpPort = m_HttpServer.port();
    m_HttpsPort = m_HttpsServer.port();
    return true;
}

bool TestHost::setListenerOpen(const QString& listener, bool open, QString* error)
{
    HttpServer* server = nullptr;
    quint16 port = 0;
    const QSslConfiguration* tls = nullptr;
    if (listener == "http") {
        server = &m_HttpServer;
        port = m_HttpPort;
    }
    else if (listener == "https") {
        server = &m_HttpsServer;
        port = m_HttpsPort;
        tls = &m_TlsConfig;
    }
    else {
        *error = "unknown listener " + listener;
        return false;
    }

    if (!open) {
        server->close();
        return true;
    }
    if (server->isListening()) {
        return true;
    }
    // Reopen on the same port so clients that know it find the host again.
    if (!server->listen(m_Address, port, tls)) {
        *error = server->errorString();
        return false;
    }
    return true;
}

QJsonObject TestHost::status() const
{
    QJsonObject s;
    s["address"] = m_Address.toString();
    s["httpPort"] = m_HttpPort;
    s["httpsPort"] = m_HttpsPort;
    s["controlPort"] = m_ControlServer.port();
    s["httpListening"] = m_HttpServer.isListening();
    s["httpsListening"] = m_HttpsServer.isListening();
    s["certificatePem"] = QString::fromLatin1(m_Identity.certificate.toPem());
    s["certificateSha256"] = QString::fromLatin1(
        m_Identity.certificate.digest(QCryptographicHash::Sha256).toHex());
    return s;
}
