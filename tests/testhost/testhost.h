#pragma once

// One simulated host: its configuration, its listeners and its request record.

#include "controlchannel.h"
#include "displaymatching.h"
#include "filetransfer.h"
#include "gamestreamcontrol.h"
#include "hostconfig.h"
#include "httpserver.h"
#include "pairinghost.h"
#include "requestlog.h"
#include "tlsidentity.h"
#include "webapi.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QObject>

#include <functional>
#include <string>

class TestHost : public QObject
{
    Q_OBJECT

public:
    TestHost(const QHostAddress& address, const QJsonObject& config, const TlsIdentity& identity);

    bool start(quint16 httpPort, quint16 httpsPort, quint16 controlPort, QString* error);

    // listener: "http", "https" or "webapi".
    bool setListenerOpen(const QString& listener, bool open, QString* error);

    // A fresh certificate and key, as after a reinstall: the TLS listeners reopen on their
    // ports with it and pairing hands it out.
    bool rotateIdentity(QString* error);
    // A reinstalled host: a fresh certificate as above, a new uniqueid (uuid, or a random one
    // when empty) and no paired clients; the name and everything else stay.
    bool reinstall(const QString& uuid, QString* error);

    QJsonObject status() const;

    // Applies the configuration keys that concern the listeners themselves
    // ("secondCertificate"); called after every change of the configuration.
    void applyConfig();

    // With the stream side running: carries out one of its commands (stream/README.md) and
    // returns an error text, empty on success.
    std::function<std::string(const QJsonObject&)> streamCommand;

    HostConfig& config() { return m_Config; }
    GameStreamControl& gameStream() { return m_GameStream; }
    RequestLog& log() { return m_Log; }
    PairingHost& pairing() { return m_Pairing; }

private:
    void applyIdentity();

    QHostAddress m_Address;
    HostConfig m_Config;
    RequestLog m_Log;
    TlsIdentity m_Identity;
    QSslConfiguration m_TlsConfig;
    quint16 m_HttpPort = 0;
    quint16 m_HttpsPort = 0;
    quint16 m_WebApiPort = 0;
    PairingHost m_Pairing;
    GameStreamControl m_GameStream;
    WebApi m_WebApi;
    DisplayMatching m_DisplayMatching;
    FileTransfer m_FileTransfer;
    TlsIdentity m_SecondIdentity;
    ControlChannel m_Control;
    HttpServer m_HttpServer;
    HttpServer m_HttpsServer;
    HttpServer m_WebApiServer;
    HttpServer m_ControlServer;
};
