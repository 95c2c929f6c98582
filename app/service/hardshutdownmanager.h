#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// Asks the service provider to cut the power of a bare-metal gaming PC that hangs before its
// operating system is up: signs in with the control-panel account, checks that the account
// names exactly one bare-metal machine with the selected address (and machine id), and after
// the user's confirmation sends the force-shutdown job. One per process, owned by the power-on
// manager; GUI thread only.
class HardShutdownManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(bool awaitingCredentials READ awaitingCredentials NOTIFY stateChanged)
    Q_PROPERTY(bool commandSent READ commandSent NOTIFY stateChanged)

public:
    enum Stage
    {
        Idle = 0,
        Credentials = 1,     // waiting for the control-panel account
        Authenticating = 2,  // sign-in request in flight
        Ready = 3,           // machine found, waiting for the final confirmation
        Sending = 4,         // force-shutdown request in flight
    };
    Q_ENUM(Stage)

    // Replies (and a remembered sign-in) longer than this are refused.
    static constexpr qint64 kMaxReplyBytes = 65536;
    static constexpr int kSignInDeadlineMs = 15000;
    static constexpr int kConfirmDeadlineMs = 15000;
    static constexpr int kSendDeadlineMs = 30000;
    // A remembered sign-in is used while at most this old.
    static constexpr qint64 kRememberedLoginMaxAgeMs = 599999;

    // network: the manager to use (null: one of its own); either way it is set to use no proxy.
    explicit HardShutdownManager(QObject* parent = nullptr, QNetworkAccessManager* network = nullptr);

    Stage stage() const { return m_stage; }
    bool busy() const { return m_stage != Idle; }
    bool awaitingCredentials() const { return m_stage == Credentials; }
    bool commandSent() const { return m_stage == Sending; }

    // providerId: the host's service machine id ("vid"), may be empty; apiBase: the service
    // base address, empty for the default. Only from Idle.
    Q_INVOKABLE void begin(const QString& uuid, const QString& address, const QString& providerId,
                           const QString& apiBase);
    // Only while awaiting credentials and with both non-empty.
    Q_INVOKABLE void submitCredentials(const QString& username, const QString& password);
    // Only when Ready.
    Q_INVOKABLE void sendConfirmed();
    // Any stage except Idle and Sending: a sent command cannot be taken back.
    Q_INVOKABLE void cancelPreparation();

    // Keeps a sign-in reply of the power-on flow, so that a forced shutdown soon after a start
    // needs no second sign-in. Serves one attempt.
    void rememberLogin(const QString& uuid, const QString& address, const QString& apiBase,
                       const QByteArray& reply);

    // Seams for tests: the stage deadlines, and the monotonic clock (milliseconds) that ages a
    // remembered sign-in.
    void setDeadlines(int signInMs, int confirmMs, int sendMs);
    void setClock(std::function<qint64()> nowMs);

    // The machine-id reading of a JSON value ("^[1-9][0-9]*$"); empty when it names none.
    static QString machineId(const QJsonValue& value);
    // The first non-blank trimmed text of "ip", "ip_address", "address", "hostname".
    static QString addressOf(const QJsonObject& entry);
    // Both non-empty and equal as IP addresses, or else as texts ignoring letter case.
    static bool sameAddress(const QString& a, const QString& b);
    // Whether the provider's answer to the shutdown job confirms it: a JSON object with status
    // true, no "error", and a "msg" (object or JSON text) that neither refuses nor reports one.
    static bool shutdownConfirmed(const QByteArray& body);

signals:
    void stateChanged();
    void started(const QString& uuid);
    void readyToSend();
    void completed(const QString& uuid, bool accepted, const QString& message);

private:
    QNetworkReply* request(const QString& path, const QByteArray& body, const QList<QPair<QString, QString>>& query);
    void signIn(const QString& username, const QString& password);
    void onReplyFinished(QNetworkReply* reply, quint64 generation);
    void authenticated(const QByteArray& body);
    void shutdownAnswered(const QByteArray& body);
    void onDeadline();
    void finish(bool accepted, const QString& message);
    void forgetRememberedLogin();
    QUrl baseFrom(const QString& apiBase) const;

    Stage m_stage = Idle;
    QNetworkAccessManager* m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QTimer m_deadline;
    quint64 m_generation = 0;
    QString m_uuid;
    QString m_address;
    QString m_expectedId;
    QString m_id;
    QString m_token;
    QUrl m_base;
    QString m_cachedUuid;
    QString m_cachedAddress;
    QUrl m_cachedBase;
    QByteArray m_cachedLogin;
    qint64 m_cacheStartedMs = -1;   // clock reading when the reply was remembered; -1: none
    std::function<qint64()> m_clock;
    int m_signInDeadlineMs = kSignInDeadlineMs;
    int m_confirmDeadlineMs = kConfirmDeadlineMs;
    int m_sendDeadlineMs = kSendDeadlineMs;
};
