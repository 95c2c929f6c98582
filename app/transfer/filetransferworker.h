#pragma once

// One job at a time against a host's file-transfer API: the request layer (pinned HTTPS,
// timers, reply caps, progress; filetransferrequest.cpp), the upload path (settings,
// checksum, plan and review, checkpoints, sessions, paced chunks, the older single upload;
// filetransferupload.cpp) and the download and listing path (snapshot, verified pieces into
// the download storage, publication, release; listings and manifests; filetransferdownload.cpp). Lives on its own thread; the queue reaches it only by queued
// invocations and hears from it only through its signals.

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QString>
#include <QTimer>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <memory>

class QNetworkAccessManager;
class UploadSource;
class FileDownloadStorage;

class FileTransferWorker : public QObject
{
    Q_OBJECT

public:
    explicit FileTransferWorker(QObject* parent = nullptr);
    ~FileTransferWorker() override;

    // Entry points; call them on the worker's thread (queued invocations).
    void start(const QString& id, const QString& path, const QVariantMap& target, const QSslConfiguration& ssl,
               const QString& remoteId, const QByteArray& digest, qint64 expectedSize, bool supported,
               bool cancelRemote, const QVariantMap& details);
    void cancel(const QString& id);
    // Lists a host folder (or builds the manifest of one) for the queue's request id; ends a
    // listing still in hand. The reply arrives as browsed().
    void browse(const QString& id, const QVariantMap& target, const QSslConfiguration& ssl, const QString& path,
                bool manifest, qint64 offset);
    // Pauses the job in hand when it runs over the session protocol; nothing otherwise.
    void pause(const QString& id);
    // Ends the job in hand with this outcome; nothing while idle.
    void finish(const QString& state, const QString& message);
    // The queue's answer to checkpoint(): saved tells whether the job record was written.
    void checkpointSaved(const QString& id, quint64 generation, bool saved);
    // Bytes per second, 0 unlimited; restarts the pacing clock.
    void setRate(qint64 bytesPerSecond);

    // The shared rate holder, also read by the older upload's body.
    std::shared_ptr<std::atomic<qint64>> rate() const { return m_rate; }

    // The error text of a host JSON reply (at most 1024 characters), a null string when none.
    static QString jsonError(const QByteArray& body);

    // Scales every request timer (tests run the 15 s, 30 s and 120 s limits faster).
    static void setTimeScale(double scale);

signals:
    void state(QString id, QString state, QString message, QString destination);
    void progress(QString id, qint64 sent, qint64 total, double speed);
    void completed(QString id, QString state, QString message, QString destination);
    void resumable(QString id, bool supported);
    void checkpoint(QString id, QString remoteId, QByteArray digest, quint64 generation, bool durable, qint64 size);
    void reviewed(QString id, QString action, QVariant expected, QByteArray digest, qint64 size);
    void browsed(QString id, QVariantMap result);

private:
    // Request layer.
    void request(bool upload, const QString& action);
    void onTimeout(QNetworkReply* reply, const QString& action);
    void onSslErrors(QNetworkReply* reply, const QString& action, const QList<QSslError>& errors);
    void onEncrypted(QNetworkReply* reply, const QString& action);
    void onUploadProgress(QNetworkReply* reply, const QString& action, qint64 sent);
    void onReadyRead(QNetworkReply* reply, const QString& action);
    void onFinished(QNetworkReply* reply, const QString& action);
    bool isCurrent(QNetworkReply* reply, const QString& action) const;
    bool appendBody(QNetworkReply* reply);
    QSslCertificate pinned() const;
    void startTimer(QTimer* timer, int ms);
    void dispatchSessionReply(const QJsonObject& object, int status, QNetworkReply::NetworkError error,
                              const QString& errorText);
    void waitForCheckpoint(std::function<void()> next);

    // Upload path.
    void startUpload(bool cancelRemote, qint64 expectedSize, const QString& path);
    void handleSettings(int status, QNetworkReply::NetworkError error, const QString& errorText);
    void startHashing();
    void hashNext(const QString& id, quint64 generation);
    void prepareRequest();
    void handleUploadSession(const QJsonObject& object, int status, QNetworkReply::NetworkError error,
                             const QString& errorText);
    void nextChunk();
    void handleOlderUpload(int status, QNetworkReply::NetworkError error, const QString& errorText);
    // Download and listing path.
    void startDownload(bool cancelRemote);
    void handleDownload(const QJsonObject& object, int status, QNetworkReply::NetworkError error,
                        const QString& errorText);
    void nextDownloadChunk();
    void cancelDownload();
    void handleListing(const QJsonObject& object, int status, QNetworkReply::NetworkError error,
                       const QString& errorText);

    // Why a reply failed, fit to show and never empty: the host's "error" text, else what the
    // worker recorded (a timer, the pin check, the reply cap), else the transport's account.
    QString replyReason(int status, QNetworkReply::NetworkError error, const QString& errorText) const;
    // A host without the transfer API (it answered "not found"), said as a sentence.
    static QString noTransferApi();
    // "Upload failed (HTTP status): reason", with a reason even when the Host's status line
    // gave none.
    static QString uploadFailed(int status, const QString& errorText);

    bool folderEntry() const;
    bool directoryEntry() const;
    QString detail(const char* key) const;
    qint64 currentSpeed() const;

    QString m_id;
    QString m_name;
    QString m_error;
    QString m_destination;
    QVariantMap m_target;
    QSslConfiguration m_ssl;
    QPointer<QNetworkReply> m_reply;
    QPointer<QNetworkAccessManager> m_nam;
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<UploadSource> m_source;
    std::unique_ptr<QCryptographicHash> m_hash;
    QByteArray m_digest;
    QByteArray m_body;
    QDateTime m_modified;
    qint64 m_size = 0;
    qint64 m_uploaded = 0;
    bool m_upload = false;
    bool m_modern = false;
    bool m_canceled = false;
    bool m_pinVerified = false;
    bool m_v2 = false;
    bool m_paused = false;
    QString m_action;
    QString m_remote;
    QByteArray m_originalDigest;
    QByteArray m_chunk;
    qint64 m_offset = 0;
    qint64 m_chunkLimit = 0;
    qint64 m_pieceSize = 0;
    qint64 m_startOffset = -1;
    quint64 m_generation = 0;
    QVariantMap m_details;
    bool m_durable = false;
    std::function<void()> m_afterCheckpoint;
    QElapsedTimer m_elapsed;
    QElapsedTimer m_progressTimer;
    std::unique_ptr<FileDownloadStorage> m_download;
    std::shared_ptr<std::atomic<qint64>> m_rate;
    QElapsedTimer m_budget;
    qint64 m_nextPacket = 0;

    // The timers of the request in flight; owned by its reply.
    QPointer<QTimer> m_connectionTimer;
    QPointer<QTimer> m_idleTimer;
    QPointer<QTimer> m_finalizationTimer;
    // Settings reply: the raw body kept for the XML checks.
    static std::atomic<double> s_timeScale;
};
