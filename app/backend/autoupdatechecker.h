#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// Looks once per call of start() for a newer client release for this platform and processor in
// the update manifest, and tells the interface about it. Nothing is downloaded or installed.
class AutoUpdateChecker : public QObject
{
    Q_OBJECT

public:
    explicit AutoUpdateChecker(QObject* parent = nullptr);

    Q_INVOKABLE void start();

    // Largest manifest accepted; a longer reply is aborted while it arrives.
    static constexpr qint64 kMaxManifestBytes = 1048576;
    static constexpr int kDefaultTimeoutMs = 15000;
    // The two hosts a release's download page may live on.
    static const QStringList& allowedDownloadHosts();

    // Time-out of the manifest request; shorter values let tests exercise a stalled server.
    void setRequestTimeout(int timeoutMs) { m_RequestTimeoutMs = timeoutMs; }
    bool isCheckInProgress() const { return m_CheckInProgress; }

    // "2 to 4 groups of digits separated by single dots", each fitting a signed 32-bit integer.
    static bool parseStringToVersionQuad(const QString& text, QList<int>& version);
    // -1, 0 or 1; missing components count as 0.
    static int compareVersion(const QList<int>& a, const QList<int>& b);

    // The newest release of a manifest for this platform and processor that is newer than
    // currentVersion, runs on this kernel (read only when an entry asks) and downloads from an
    // allowed host; empty texts when there is none.
    struct Update
    {
        QString version;
        QString url;
    };
    static Update selectUpdate(const QByteArray& bytes, const QList<int>& currentVersion, const QString& platform,
                               const QString& architecture, const std::function<QList<int>()>& kernelVersionOf);

signals:
    void onUpdateAvailable(QString newVersion, QString url);
    // The check ended (update found or not, or failed).
    void checkFinished();

private slots:
    void handleUpdateCheckRequestFinished(QNetworkReply* reply);

private:
    void createNetworkAccessManager();
    void requestManifest(const QUrl& url, int timeoutMs);
    void processManifest(const QByteArray& bytes);
    static QString getPlatform();
    static QList<int> runningKernelVersion();

    QString m_Platform;
    QString m_Architecture;
    QList<int> m_CurrentVersionQuad;
    QNetworkAccessManager* m_Nam = nullptr;
    bool m_CheckInProgress = false;
    int m_RequestTimeoutMs = kDefaultTimeoutMs;
};
