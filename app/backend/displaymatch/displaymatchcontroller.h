#pragma once

#include <QList>
#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <QWindow>

#include <functional>

class QNetworkReply;

// Decides, for one host scope and the monitor a window stands on, which display mode the stream
// uses: automatic matching (the host's streaming display switched to the monitor's native size
// at 60 Hz through the host's display-matching endpoint), a supported substitute from the host's
// list, or manual setup (the stream keeps the client's own settings). Remembers the choice per
// client and host scope, and a substitute per monitor and host capability set. Driven by the
// display-setup dialog; interface thread only. QML type "DisplayMatchController" of module
// "DisplayMatching" 1.0.
//
// Stages: "idle", "choice", "checking", "confirming", "applying", "fallback", "manual", "ready".
// Every failure ends in "manual" with a complete sentence in `message`.
class DisplayMatchController : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString stage READ stage NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString hostName READ hostName NOTIFY changed)
    Q_PROPERTY(int requestedWidth READ requestedWidth NOTIFY changed)
    Q_PROPERTY(int requestedHeight READ requestedHeight NOTIFY changed)
    Q_PROPERTY(QString screenName READ screenName NOTIFY changed)
    Q_PROPERTY(QVariantMap screenSnapshot READ screenSnapshot NOTIFY changed)
    Q_PROPERTY(QVariantList modes READ modes NOTIFY changed)

public:
    // How the window's monitor snapshot is read; screenDescription unless replaced.
    using ScreenReader = std::function<QVariantMap(QWindow*)>;

    explicit DisplayMatchController(QObject* parent = nullptr);
    ~DisplayMatchController() override;

    QString stage() const { return m_stage; }
    QString message() const { return m_message; }
    QString hostName() const;
    int requestedWidth() const { return m_width; }
    int requestedHeight() const { return m_height; }
    QString screenName() const;
    QVariantMap screenSnapshot() const { return m_screen; }
    QVariantList modes() const { return m_modes; }

    // Starts over for a display-match target and the window whose monitor is matched; with
    // chooseAgain the choice is offered even when one is remembered.
    Q_INVOKABLE void begin(const QVariantMap& target, QWindow* window, bool chooseAgain = false);
    // Remembers "automatic" and asks the host for its modes. Ignored while a request runs.
    Q_INVOKABLE void automatic();
    // Remembers "manual" and explains the manual setup. Ignored while applying.
    Q_INVOKABLE void manual();
    // Ends with `ready` and zeros: the stream keeps the client's own settings.
    Q_INVOKABLE void useCurrentSettings();
    // In "fallback": offers the host mode at index; `remember` keeps it for this monitor once
    // the host confirms it.
    Q_INVOKABLE void selectMode(int index, bool remember = true);
    // In "confirming", after the caller checked that the target is still the same host: applies
    // the offered mode.
    Q_INVOKABLE void applyConfirmedTarget();
    // Drops any request in flight and ends with `cancelled`. A mode the host already accepted
    // stays.
    Q_INVOKABLE void cancel();

    // The monitor snapshot of the window now (LocalDisplay::capture). The session compares it
    // with the one the match was made for.
    static QVariantMap screenDescription(QWindow* window);

    // The settings group of a scope's choices, per client: its "/policy" and "/fallback/" entries.
    static QString settingsGroup(const QString& scope);
    // The remembered policy of a scope: "automatic", "manual" or empty.
    static QString policy(const QString& scope);

    // Tests replace how the monitor is read.
    void setScreenReader(ScreenReader reader);

    // What an endpoint reply (capabilities or apply) says, read apart from the controller's
    // state. refused: the reply failed a check and message is the text to show (empty: the
    // generic "not compatible" text).
    struct Reading
    {
        bool refused = false;
        QString message;
        QString deviceId;
        QString capabilities;
        bool matched = false;           // apply: "matched" is true
        QJsonObject current;            // apply: the mode now set
        QVariantList modes;             // capabilities: the usable 60 Hz modes
        QVariantMap reply;              // capabilities: the whole reply
    };
    static Reading readReply(const QByteArray& body, const QString& hostUuid, bool apply);

signals:
    void changed();
    // A mode was offered: the caller confirms that the target is still the same host, then
    // calls applyConfirmedTarget (or cancel).
    void applyRequested();
    // The outcome: the mode to stream at and the host's display identity; zeros mean that the
    // client's own stream settings stay.
    void ready(int width, int height, int fps, QString deviceId);
    void cancelled();

private:
    void state(const QString& stage, const QString& message);
    void refreshScreen();
    void watchScreen();
    void screenChanged();
    bool sameScreen() const;
    QString settingsKey() const;
    void offerMode(int width, int height, bool remember);
    QString fallbackKey(const QString& capabilities) const;

    // The endpoint client (displaymatchendpoint.cpp).
    void request(bool apply);
    void abortRequest();
    void finishRequest(QNetworkReply* reply, quint64 generation, bool apply, const QSslCertificate& pin);
    void handleCapabilities(const QByteArray& body, bool apply);
    void capabilitiesAccepted();
    void applyConfirmed(const QString& deviceId, const QString& capabilities);
    QSslCertificate pin() const;
    void checkPeer(QNetworkReply* reply);
    void checkTlsErrors(QNetworkReply* reply, const QList<QSslError>& errors);

    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    QPointer<QWindow> m_window;
    QVariantMap m_target;
    QVariantMap m_screen;
    QVariantMap m_capabilities;
    QVariantList m_modes;
    QString m_stage;
    QString m_message;
    int m_width = 0;
    int m_height = 0;
    int m_chosenWidth = 0;
    int m_chosenHeight = 0;
    bool m_remember = false;
    bool m_chooseAgain = false;
    quint64 m_generation = 0;
    QTimer m_screenTimer;
    QList<QMetaObject::Connection> m_screenConnections;
    ScreenReader m_screenReader;
};
