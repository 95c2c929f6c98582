#pragma once

#include "service/powerflowusage.h"
#include "service/powerflowclock.h"

#include <QObject>
#include <QString>

class HardShutdownManager;
class RemotePowerApi;

// Starts the user's gaming PC or virtual machine through the cloud service and waits until the
// host answers on its control port. One flow at a time: sign in with the host's stored service
// account (or ask the screens for one), send the power-on job, retry it while the service says
// the machine was shut down moments ago, then count down 330 seconds while a TCP probe
// tries the host once a second. The flow ends when a probe connects, when the countdown runs
// out, or when the screens cancel.
//
// The singleton "PowerOnManager" of the module "RemotePowerOn" 1.0; it owns the forced-shutdown
// manager and hands it to the screens. Main thread only; the probe runs on the global pool.
class PowerOnManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(HardShutdownManager* hardShutdown READ hardShutdown CONSTANT)

public:
    static constexpr int kDefaultPort = 47984;

    explicit PowerOnManager(QObject* parent = nullptr);
    ~PowerOnManager() override;

    HardShutdownManager* hardShutdown() const { return m_hardShutdown; }

    // port <= 0 probes kDefaultPort; an empty mode is "gaming"; a non-empty apiBaseUrl replaces
    // the service's default base address for this flow.
    Q_INVOKABLE void startWake(const QString& hostUuid, const QString& hostName, const QString& hostAddress, int port,
                               const QString& apiBaseUrl, const QString& vid, bool baremetal, const QString& mode);
    // The service login the user typed; with save it is stored for the flow's host.
    Q_INVOKABLE void submitCredentials(const QString& username, const QString& password, bool save);
    // Sets the credential store's local encryption password and completes a save that waited.
    Q_INVOKABLE bool setLocalEncryptionPassword(const QString& password);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void forceCheckNow();
    Q_INVOKABLE bool clearSavedCredentials(const QString& hostUuid);

    Q_INVOKABLE void debugTriggerOnline();
    Q_INVOKABLE void debugTriggerError(const QString& message);
    Q_INVOKABLE void debugTriggerStatus(const QString& message);

    // The outcome of one probe, through the probe task's queued call.
    Q_INVOKABLE void probeComplete(bool online, quint64 generation);

    bool flowActive() const { return m_flowActive; }
    int powerOnAttempts() const { return m_clock.attempts(); }

    // Seam for tests: the countdown's tick and the retry delay, in milliseconds.
    void setIntervals(int countdownTickMs, int retryDelayMs) { m_clock.setIntervals(countdownTickMs, retryDelayMs); }

signals:
    void wakeStarted(const QString& hostUuid);
    void credentialsRequired(const QString& hostUuid, const QString& hostName);
    void statusChanged(const QString& status);
    void countdownTick(int secondsRemaining);
    void onlineDetected();
    void errorOccurred(const QString& message);
    void finished();
    void encryptionPasswordRequired(const QString& hostUuid);
    void credentialsNotSaved(const QString& hostUuid);

private:
    void replaceApi();
    void signIn(const QString& username, const QString& password);
    void onAuthenticatedDetails(const QByteArray& response);
    void onAuthenticated(const QString& token);
    void onAuthenticatedWithInfo(const QString& token, const QString& vmid, bool baremetal, const QString& mode);
    void onAuthFailed(const QString& message);
    void onPowerOnAccepted();
    void onPowerOnFailed(const QString& message);
    void sendPowerOn(const char* debugPrefix);
    void onRetryDue(int attempt);
    void onTick(int secondsRemaining);
    void onCountdownEnded();
    void probe();
    // Stops both timers and starts a new generation. A login waiting for the local encryption
    // password outlives its flow: the user may finish typing the password afterwards.
    void endFlow();
    void forgetPendingLogin();

    QString m_hostUuid;
    QString m_hostName;
    QString m_hostAddress;
    int m_port = kDefaultPort;
    QString m_vid;
    bool m_baremetal = true;
    QString m_mode = QStringLiteral("gaming");
    QString m_token;
    QString m_apiBaseUrl;
    // The countdown, the retry timer and the count of commands sent.
    PowerFlowClock m_clock;
    bool m_probeInFlight = false;
    quint64 m_flowGeneration = 0;
    bool m_flowActive = false;
    // One start job per sign-in: both sign-in signals of one reply may want to send it.
    bool m_sentForSignIn = false;
    PowerFlowUsage m_usage;
    RemotePowerApi* m_api = nullptr;
    HardShutdownManager* m_hardShutdown = nullptr;
    // A login to store once the local encryption password is known, for that host only.
    QString m_pendingHostUuid;
    QString m_pendingUser;
    QString m_pendingPass;
    bool m_pendingPersist = false;
};
