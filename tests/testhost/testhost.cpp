/*
 * One simulated host is put together here from four HTTP servers that route requests to the parts
 * owning the behavior: plain HTTP, HTTPS, the web API and the control channel. They share one
 * configuration, one log and one identity, and the two TLS servers take their settings from
 * m_TlsConfig. start opens the listeners and remembers their ports, which setListenerOpen later
 * needs to bring a closed one back. Changing the identity rebuilds the TLS settings first and then
 * reopens the TLS listeners.
 */
#include "testhost.h"

#include <QCryptographicHash>
#include <QUuid>

static constexpr int k_WebApiPortOffset = 6;

// The HTTPS port goes to the game stream side as a function, because it is not known until start
// has run. The handlers capture this, so they must not outlive the host.
TestHost::TestHost(const QHostAddress& address, const QJsonObject& config, const TlsIdentity& identity)
    : m_Address(address),
      m_Config(config),
      m_Identity(identity),
      m_Pairing(m_Config, m_Identity),
      m_GameStream(m_Config, m_Log, m_Pairing, [this]() { return m_HttpsPort; }),
      m_WebApi(m_Config, m_Log),
      m_DisplayMatching(m_Config, m_Log),
      m_FileTransfer(m_Config, m_Log),
      m_Control(*this),
      m_HttpServer("http", [this](const HttpRequest& r) { return m_GameStream.handle(r); }),
      m_HttpsServer("https", [this](const HttpRequest& r) {
          // File transfer is matched by prefix and display matching by its exact path; what is
          // left goes to the same handler as plain HTTP.
          if (r.path.startsWith(FileTransfer::k_Prefix)) {
              return m_FileTransfer.handle(r);
          }
          return r.path == DisplayMatching::k_Path ? m_DisplayMatching.handle(r) : m_GameStream.handle(r);
      }),
      m_WebApiServer("webapi", [this](const HttpRequest& r) { return m_WebApi.handle(r); }),
      m_ControlServer("control", [this](const HttpRequest& r) { return m_Control.handle(r); })
{
    applyIdentity();
}

void TestHost::applyIdentity()
{
    // This only prepares the settings. A listener already open takes them on when it is reopened
    // or when applyConfig runs.
    m_TlsConfig = QSslConfiguration::defaultConfiguration();
    m_TlsConfig.setLocalCertificate(m_Identity.certificate);
    m_TlsConfig.setPrivateKey(m_Identity.key);
    // Ask for a client certificate, accept whatever comes, and record it.
    m_TlsConfig.setPeerVerifyMode(QSslSocket::QueryPeer);
}

bool TestHost::rotateIdentity(QString* error)
{
    m_Identity = TlsIdentity::generate("Corvantis Test Host");
    applyIdentity();
    m_Pairing.setIdentity(m_Identity);
    for (HttpServer* server : { &m_HttpsServer, &m_WebApiServer }) {
        // State and port are noted before closing, so that an open listener returns on the same
        // port and a closed one stays closed.
        const bool open = server->isListening();
        const quint16 port = server->port();
        server->close();
        if (open && !server->listen(m_Address, port, &m_TlsConfig)) {
            *error = server->errorString();
            return false;
        }
    }
    return true;
}

bool TestHost::reinstall(const QString& uuid, QString* error)
{
    // The certificate goes first: if a listener cannot reopen, the uuid and the pairings are left
    // as they were.
    if (!rotateIdentity(error)) {
        return false;
    }
    m_Config.set("uuid", uuid.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : uuid);
    m_Pairing.reset();
    return true;
}

bool TestHost::start(quint16 httpPort, quint16 httpsPort, quint16 controlPort, QString* error)
{
    if (!m_HttpServer.listen(m_Address, httpPort, nullptr)) {
        *error = "http listener: " + m_HttpServer.errorString();
        return false;
    }
    // The web API sits on the HTTPS port + 6; with a free port asked for, try until both fit.
    for (int attempt = 0;; attempt++) {
        if (!m_HttpsServer.listen(m_Address, httpsPort, &m_TlsConfig)) {
            *error = "https listener: " + m_HttpsServer.errorString();
            return false;
        }
        // Computed as int so that the sum cannot wrap: 65533 + 6 is 65539, which is refused below
        // instead of turning into a small port.
        int webPort = m_HttpsServer.port() + k_WebApiPortOffset;
        if (webPort <= 65535 &&
            m_WebApiServer.listen(m_Address, static_cast<quint16>(webPort), &m_TlsConfig)) {
            break;
        }
        // Released before another try, so the system can pick a new port. If it gave 51000 and
        // 51006 is taken, both are chosen anew, up to 51 tries in all; a fixed HTTPS port gets
        // one.
        m_HttpsServer.close();
        if (httpsPort != 0 || attempt >= 50) {
            *error = "web API listener on HTTPS port + 6: " + m_WebApiServer.errorString();
            return false;
        }
    }
    m_WebApiPort = m_WebApiServer.port();
    if (!m_ControlServer.listen(m_Address, controlPort, nullptr)) {
        *error = "control listener: " + m_ControlServer.errorString();
        return false;
    }
    // Kept apart from the servers so that the ports are still known while a listener is closed.
    m_HttpPort = m_HttpServer.port();
    m_HttpsPort = m_HttpsServer.port();
    applyConfig();
    return true;
}

void TestHost::applyConfig()
{
    // Works on a copy: m_TlsConfig keeps the first certificate, so clearing the flag brings that
    // one back.
    QSslConfiguration tls = m_TlsConfig;
    if (m_Config.flag("secondCertificate")) {
        // Made on first use and then kept, so switching the flag off and on shows clients the same
        // second certificate.
        if (m_SecondIdentity.certificate.isNull()) {
            m_SecondIdentity = TlsIdentity::generate("Corvantis Test Host (second certificate)");
        }
        tls.setLocalCertificate(m_SecondIdentity.certificate);
        tls.setPrivateKey(m_SecondIdentity.key);
    }
    m_HttpsServer.setTlsConfiguration(tls);
    m_WebApiServer.setTlsConfiguration(tls);
}

bool TestHost::setListenerOpen(const QString& listener, bool open, QString* error)
{
    // Plain HTTP leaves tls null. The control listener is not among the accepted names, so it
    // cannot be closed from here.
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
    else if (listener == "webapi") {
        server = &m_WebApiServer;
        port = m_WebApiPort;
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
    // The listener was opened with the first certificate; this puts the second one back if the
    // configuration asks for it.
    applyConfig();
    return true;
}

QJsonObject TestHost::status() const
{
    // The HTTP, HTTPS and web API ports are the remembered ones and are reported even while the
    // listener is closed. The certificate is the host's first one, also when secondCertificate is
    // on.
    QJsonObject s;
    s["address"] = m_Address.toString();
    s["httpPort"] = m_HttpPort;
    s["httpsPort"] = m_HttpsPort;
    s["controlPort"] = m_ControlServer.port();
    s["httpListening"] = m_HttpServer.isListening();
    s["httpsListening"] = m_HttpsServer.isListening();
    s["webApiPort"] = m_WebApiPort;
    s["webApiListening"] = m_WebApiServer.isListening();
    s["certificatePem"] = QString::fromLatin1(m_Identity.certificate.toPem());
    s["certificateSha256"] = QString::fromLatin1(
        m_Identity.certificate.digest(QCryptographicHash::Sha256).toHex());
    return s;
}
