#pragma once

// Starts the simulated host (corvantis-testhost) on free loopback ports and talks to its control
// channel, so tests can configure it, inject faults and read what the client sent.

#include "childprocess.h"
#include "deadline.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QSslCertificate>
#include <QString>
#include <QStringList>

class TestHostProcess
{
public:
    TestHostProcess();
    ~TestHostProcess();

    TestHostProcess(const TestHostProcess&) = delete;
    TestHostProcess& operator=(const TestHostProcess&) = delete;

    // Path of the test host program (CORVANTIS_TESTHOST overrides the build tree's copy).
    static QString executablePath();

    // preset: "gfe7", "gfe6" or "sunshine"; config: keys that override the preset.
    bool start(const QString& preset = "gfe7", const QJsonObject& config = {},
               const QStringList& extraArgs = {});
    void stop();
    bool isRunning() const;

    QString address() const { return m_Address; }
    quint16 httpPort() const { return m_HttpPort; }
    quint16 httpsPort() const { return m_HttpsPort; }
    quint16 controlPort() const { return m_ControlPort; }
    // The web API listener, always on the HTTPS port + 6.
    quint16 webApiPort() const { return m_WebApiPort; }
    QSslCertificate certificate() const { return m_Certificate; }
    QString lastError() const { return m_LastError; }

    // Replaces the given top-level configuration keys (a null value removes one).
    bool configure(const QJsonObject& patch);
    // Sets or clears (empty object) the fault switches of one endpoint, e.g. "https:serverinfo".
    bool setFault(const QString& endpoint, const QJsonObject& fault);
    bool reset();
    QJsonObject config();
    QJsonObject status();

    QJsonArray requests();
    // The recorded requests whose path is "/" + command.
    QJsonArray requestsFor(const QString& command);
    bool clearRequests();

    // listener: "http", "https" or "webapi".
    bool setListenerOpen(const QString& listener, bool open);

    // The host gets a fresh certificate on the same ports, as after a reinstall;
    // certificate() follows.
    bool rotateCertificate();
    // The host as after a reinstall: a fresh certificate, a new uniqueid (uuid, or a random one)
    // and no paired clients, on the same ports and under the same name. certificate() follows;
    // the new uniqueid is returned, empty on failure.
    QString reinstall(const QString& uuid = QString());

    // The PIN the user "typed" on the host: releases a held stage-1 pairing request, or is kept
    // for the next one.
    bool submitPin(const QString& pin);
    // {"waitingForPin", "stage", "heldCount", "paired": {certSha256: uniqueid}}
    QJsonObject pairingStatus();
    // Waits until a stage-1 pairing request is held for its PIN.
    bool waitForPinPrompt(int timeoutMs = TestDeadline::ms());

    // A raw control call; returns the reply body, or a null array on failure.
    QByteArray control(const QByteArray& method, const QString& path, const QByteArray& body = {});

private:
    mutable ChildProcess m_Process;
    QString m_Address;
    quint16 m_HttpPort = 0;
    quint16 m_HttpsPort = 0;
    quint16 m_ControlPort = 0;
    quint16 m_WebApiPort = 0;
    QSslCertificate m_Certificate;
    QString m_LastError;
};
