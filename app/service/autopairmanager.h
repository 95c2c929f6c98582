#pragma once

#include "service/powerflowusage.h"
#include "service/powerflowclock.h"
#include "service/serviceendpoint.h"

#include <QObject>
#include <QString>

class RemotePowerApi;

// Adds and pairs a service machine without an address or PIN: signs in to the service with the
// account the caller gives, learns the machine's id and address from the sign-in reply, powers
// it on (with the retries of the power-on flow), waits until its control port accepts a TCP
// connection and then asks the screens to add and pair the host with the host web-interface
// login ("user:password", the credential form of pairing). In known-host mode the host is
// already in the list and is named by its row.
//
// The singleton "AutoPairManager" of the module "AutoPair" 1.0. Main thread only; the probe
// runs on the global pool. Unlike the power-on flow it stays marked active after the finished of
// a pairing request until cancel or the next start (the time-out ends it); the service client
// and its base address live as long as it does.
class AutoPairManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDefaultPort = 47984;

    explicit AutoPairManager(QObject* parent = nullptr);
    ~AutoPairManager() override;

    // New-host mode: the host is added at the address the sign-in reply names.
    Q_INVOKABLE void authenticateAndStartNew(const QString& username, const QString& password,
                                             bool persistCredentials = false,
                                             const QString& apiBaseUrl = ServiceEndpoint::defaultBaseUrl().toString());
    // Known-host mode, for the host at computerIndex in the host list.
    Q_INVOKABLE void authenticateAndStart(const QString& username, const QString& password, const QString& hostUuid,
                                          const QString& hostName, const QString& hostAddress, int port,
                                          const QString& apiBaseUrl, const QString& vmid, bool baremetal,
                                          const QString& mode, int computerIndex, bool persistCredentials = false);
    // Prepares a known-host flow without signing in.
    Q_INVOKABLE void begin(const QString& hostUuid, const QString& hostName, const QString& hostAddress, int port,
                           const QString& apiBaseUrl, const QString& vmid, bool baremetal, const QString& mode,
                           int computerIndex);
    Q_INVOKABLE void submitCredentials(const QString& username, const QString& password);
    // The host web-interface login of the pairing request; an empty part falls back to the
    // service login's.
    Q_INVOKABLE void setSunshineCredentials(const QString& username, const QString& password);
    // Ends the flow and forgets every login it holds.
    Q_INVOKABLE void cancel();

    // The outcome of one probe, through the probe task's queued call.
    Q_INVOKABLE void probeComplete(quint64 generation, bool online);

    // An address the service names is used only when it is an IP literal or a host name: no
    // port, path, user information or blank.
    static bool isUsableHostAddress(const QString& address);

    bool isActive() const { return m_active; }
    QString hostAddress() const { return m_hostAddress; }
    int powerOnAttempts() const { return m_clock.attempts(); }
    // Whether any login is still held (service or web interface).
    bool holdsLogin() const;

    // Seam for tests: the countdown's tick and the retry delay, in milliseconds.
    void setIntervals(int countdownTickMs, int retryDelayMs) { m_clock.setIntervals(countdownTickMs, retryDelayMs); }

signals:
    void statusChanged(const QString& status);
    void countdownTick(int secondsRemaining);
    void onlineDetected();
    void errorOccurred(const QString& message);
    void finished();
    void sunshineCredentialsRequired(const QString& message);
    void hostIpResolved(const QString& ipAddress);
    void pairWithCredentialsForAddressRequested(const QString& address, const QString& userpass,
                                                bool persistCredentials);
    void pairWithCredentialsRequested(int computerIndex, const QString& userpass, bool persistCredentials);

private:
    void cancelPending();
    void forgetLogins();
    void onAuthenticated(const QString& token);
    void onAuthenticatedWithInfo(const QString& token, const QString& vmid, bool baremetal, const QString& mode);
    void onHostIpAvailable(const QString& ip);
    void onAuthFailed(const QString& message);
    void onPowerOnAccepted();
    void onPowerOnFailed(const QString& message);
    void sendPowerOn();
    void onRetryDue(int attempt);
    void onTick(int secondsRemaining);
    void onCountdownEnded();
    void probe();

    QString m_hostUuid;
    QString m_hostName;
    QString m_hostAddress;
    int m_port = kDefaultPort;
    QString m_apiBaseUrl;
    QString m_vmid;
    bool m_baremetal = true;
    QString m_mode = QStringLiteral("gaming");
    int m_pcIndex = -1;
    QString m_username;
    QString m_password;
    QString m_sunshineUsername;
    QString m_sunshinePassword;
    QString m_token;
    // The countdown, the retry timer and the count of commands sent.
    PowerFlowClock m_clock;
    bool m_probeInFlight = false;
    quint64 m_generation = 0;
    bool m_active = false;
    RemotePowerApi* m_api = nullptr;
    bool m_newHostMode = false;
    bool m_persistCredentials = false;
    // One start job per sign-in: both sign-in signals of one reply may want to send it.
    bool m_sentForSignIn = false;
    PowerFlowUsage m_usage;
};
