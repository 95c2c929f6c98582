#pragma once

#include "backend/nvapp.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QTimer>
#include <QUrlQuery>

class QNetworkReply;
class QSslError;

// Drives one host's graphics-mode transitions through its web API: a VM start with the host GPU
// passed through (GPU preflight, the user's consent to a restart, readiness polling), a graceful
// or forced VM stop with the VM's identity checked before every request, and a host shutdown
// followed by the cool-down after which the page powers the host on again. One flow at a time;
// every reply is tagged with the flow's generation so that replies of an earlier flow are dropped.
class VmTransitionManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY statusChanged)
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY countdownTick)
    Q_PROPERTY(int cooldownSeconds READ cooldownSeconds NOTIFY cooldownChanged)
    Q_PROPERTY(bool flowActive READ flowActive NOTIFY flowActiveChanged)
    Q_PROPERTY(bool accepted READ accepted NOTIFY acceptedChanged)
    Q_PROPERTY(bool waitingForOnline READ waitingForOnline NOTIFY waitingForOnlineChanged)
    Q_PROPERTY(bool vmStarting READ vmStarting NOTIFY vmStartingChanged)
    Q_PROPERTY(int readyProxyHttpPort READ readyProxyHttpPort NOTIFY vmReady)

public:
    explicit VmTransitionManager(QObject* parent = nullptr, QNetworkAccessManager* nam = nullptr);
    ~VmTransitionManager() override;

    static constexpr int kDefaultGameStreamPort = 47984;
    static constexpr int kDefaultWebApiPort = 47990;
    static constexpr int kFlowDeadlineMs = 240000;
    static constexpr int kPollIntervalMs = 5000;
    static constexpr int kReplyWatchdogMs = 10000;
    static constexpr int kDefaultCooldownSeconds = 360;

    // The web API port for a host's HTTPS control port.
    static int webApiPort(int gameStreamPort);

    QString statusLine() const { return m_statusLine; }
    int remainingSeconds() const { return m_remainingSeconds; }
    int cooldownSeconds() const { return m_cooldownSeconds; }
    bool flowActive() const { return m_flowActive; }
    bool accepted() const { return m_accepted; }
    bool waitingForOnline() const { return m_waitingForOnline; }
    bool vmStarting() const { return m_vmStarting; }
    int readyProxyHttpPort() const { return m_readyProxyHttpPort; }
    // The VM entry last reported ready.
    NvApp readyApp() const { return m_readyApp; }
    // The host the flows verify against, as the host last wrote it.
    QString hostUuid() const { return m_hostUuid; }

    // serverCertPem: the host's pinned certificate; without one no request is sent.
    Q_INVOKABLE void setComputer(const QString& hostAddress, int gameStreamPort, const QString& username,
                                 const QString& password, const QString& hostUuid = QString(),
                                 const QByteArray& serverCertPem = QByteArray());
    void setComputer(const QString& hostAddress, int gameStreamPort, const QString& username,
                     const QString& password, const QString& hostUuid, const QSslCertificate& serverCert);

    Q_INVOKABLE void startTransition(const QString& targetMode);
    Q_INVOKABLE void shutdownHost();
    Q_INVOKABLE void stopVm(int vmId, const QString& vmUuid, bool force = false);
    Q_INVOKABLE void startVm(int vmId, const QString& vmUuid = QString());
    Q_INVOKABLE void confirmGpuPreparation();
    Q_INVOKABLE void cancel();

    // Tests shorten the cool-down, the poll interval and the flow deadlines.
    void setTimingsForTesting(int cooldownSeconds, int pollIntervalMs, int deadlineMs);

signals:
    void statusChanged();
    void countdownTick(int remaining);
    void cooldownChanged();
    void flowActiveChanged();
    void acceptedChanged();
    void waitingForOnlineChanged();
    void vmStartingChanged();
    void transitionComplete(const QString& targetMode);
    void errorOccurred(const QString& message);
    void powerOnNeeded();
    void vmStarted(int vmId);
    void vmStatusChanged(const QString& status);
    void vmReady();
    void preparationConfirmationRequired();
    void cancelled();
    void vmStopped(int vmId, const QString& vmUuid);
    void hostShutdownInitiated();

private:
    void onCountdownTimeout();
    void onPollTimeout();
    void onStartVmReply();
    void onStopVmReply();
    void onShutdownReply();
    void onPollAppListReply();
    void onGpuPreflightReply();

    enum class Method { Get, Post };
    using Handler = void (VmTransitionManager::*)();

    // Why a finished reply failed, as the flows tell the cases apart.
    enum class ReplyFailure {
        None,
        Authentication,    // the host refused the credentials
        Dropped,           // no HTTP status at all: the connection went away
        Untrusted,         // no pinned certificate, another certificate, or another TLS failure
        TooLarge,          // the body passed its size limit and was cut off
        Other              // any other network error or HTTP error status
    };

    QNetworkReply* sendRequest(Method method, const QString& path, const QByteArray& contentType,
                               const QByteArray& body, Handler handler, const QUrlQuery& query = QUrlQuery());
    QNetworkReply* takeCurrentReply();
    ReplyFailure failureOf(QNetworkReply* reply) const;
    QString errorTextOf(QNetworkReply* reply) const;
    void handleSslErrors(QNetworkReply* reply, const QList<QSslError>& errors);

    void setStatusLine(const QString& text);
    void setFlowActive(bool active);
    void setVmStarting(bool starting);
    void setAccepted(bool accepted);
    void setWaitingForOnline(bool waiting);
    void failPreparation(const QString& message);
    void pollNow();
    void pollLater();
    void abortOwnReplies();

    void beginCooldown();
    void handleStopStatus(const QByteArray& body);
    void postStopRequest();
    void finishStop();

    void handlePreparationStatus(const QByteArray& body);
    void requestGpuPreflight();
    void postStartRequest();

    QString m_hostAddress;
    QString m_hostUuid;
    QString m_vmUuid;
    quint64 m_generation = 0;
    bool m_preflight = false;
    bool m_gpuCheckPending = false;
    bool m_restartApproved = false;
    bool m_confirming = false;
    int m_readyProxyHttpPort = -1;
    NvApp m_readyApp;
    QTimer m_preparationDeadline;
    QTimer m_stopDeadline;
    bool m_stopPreflight = false;
    bool m_stopForce = false;
    int m_gameStreamPort = kDefaultGameStreamPort;
    QString m_username;
    QString m_password;
    QSslCertificate m_serverCert;
    QString m_statusLine;
    int m_remainingSeconds = 0;
    int m_cooldownSeconds = kDefaultCooldownSeconds;
    bool m_flowActive = false;
    bool m_accepted = false;
    bool m_waitingForOnline = false;
    bool m_vmStarting = false;
    bool m_vmStopping = false;
    QString m_lastTargetMode;
    QTimer m_countdownTimer;
    QTimer m_pollTimer;
    int m_pollingVmId = -1;
    QList<QPointer<QNetworkReply>> m_replies; // ours alone: the access manager may be shared
    QNetworkAccessManager m_defaultNam;
    QNetworkAccessManager* m_nam;
};
