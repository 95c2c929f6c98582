#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>

class QNetworkAccessManager;

// The web games catalogue of the service: fetched over HTTPS only (the base URL is the setting
// "downloads/webgamesbase", the path "/manifest.json"), parsed into entries for the picker's grid,
// and the rules that decide how an entry may be shown and launched. The picker screen only lays
// these out. GUI thread only.
class WebGamesCatalog : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl manifestUrl READ manifestUrl CONSTANT)
    // The catalogue's origin with "/": the page the WebGPU check runs in (a secure context).
    Q_PROPERTY(QUrl originUrl READ originUrl CONSTANT)
    Q_PROPERTY(QVariantList games READ games NOTIFY gamesChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(int timeoutMs MEMBER m_TimeoutMs NOTIFY timeoutMsChanged)

public:
    explicit WebGamesCatalog(QObject* parent = nullptr);
    ~WebGamesCatalog() override;

    QUrl manifestUrl() const;
    QUrl originUrl() const;
    QVariantList games() const { return m_Games; }
    QString error() const { return m_Error; }
    bool loading() const { return m_Reply != nullptr; }

    // Starts a fresh load; a load in flight is dropped. Clears the error at once.
    Q_INVOKABLE void load();

    // The entry's page when it is an http or https address with a host, else empty.
    Q_INVOKABLE static QString sanitizedGameUrl(const QVariantMap& entry);
    // "boxart", else "thumbnail", when it is an http or https address; else empty.
    Q_INVOKABLE static QString gameArtUrl(const QVariantMap& entry);
    // Whether the "tech" text names WebGL or WebGPU as a whole word (any case, an optional
    // version number may follow): such a game runs on the local GPU and warrants a warning.
    Q_INVOKABLE static bool needsGpuWarning(const QVariantMap& entry);

    // Parses a catalogue body; false when it is no JSON object. Entries that are no objects are
    // skipped; anything but an array under "games" gives none.
    static bool parseManifest(const QByteArray& body, QVariantList* games);

    static constexpr int kDefaultTimeoutMs = 10000;
    static constexpr qint64 kMaxManifestBytes = 4 * 1024 * 1024;

signals:
    void gamesChanged();
    void errorChanged();
    void loadingChanged();
    void timeoutMsChanged();
    // A load ended, with or without an error.
    void loadFinished();

private:
    void handleReply(QNetworkReply* reply, std::uint64_t generation);
    void finish(const QString& error);
    void setError(const QString& error);

    QNetworkAccessManager* m_Network;
    QPointer<QNetworkReply> m_Reply;
    QTimer m_Timeout;
    std::uint64_t m_Generation = 0;
    bool m_TimedOut = false;
    int m_TimeoutMs = kDefaultTimeoutMs;
    QVariantList m_Games;
    QString m_Error;
};
