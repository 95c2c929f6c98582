#pragma once

// The transfer queue and, at once, the list model the transfer screens show (QML singleton
// "FileTransfers"). It owns the transfer worker, the folder scanner and the browser worker,
// each on a thread of its own, hands one job at a time to the worker, keeps every job in the
// job store and applies the workers' reports. All of it runs on the thread that owns it.
//
// Files: filetransfermanager.cpp (model, settings, threads, dispatch, worker reports),
// filetransferqueue.cpp (queue operations), folderscan.cpp (folder uploads),
// filetransferstore.cpp (job store and recovery), filetransferhistory.cpp (clearing).

#include "filetransferjob.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class FileTransferWorker;

class FileTransferManager : public QAbstractListModel
{
    Q_OBJECT

    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(int activeCount READ activeCount NOTIFY changed)
    Q_PROPERTY(int pausedCount READ pausedCount NOTIFY changed)
    Q_PROPERTY(int failedCount READ failedCount NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString storageError READ storageError NOTIFY changed)
    Q_PROPERTY(QString historyMessage READ historyMessage NOTIFY changed)
    Q_PROPERTY(QString queueMessage READ queueMessage NOTIFY changed)
    Q_PROPERTY(QString conflictPolicy READ conflictPolicy WRITE setConflictPolicy NOTIFY changed)
    Q_PROPERTY(int reviewCount READ reviewCount NOTIFY changed)
    Q_PROPERTY(QString reviewSummary READ reviewSummary NOTIFY changed)
    Q_PROPERTY(int bandwidthKiB READ bandwidthKiB WRITE setBandwidthKiB NOTIFY changed)
    Q_PROPERTY(int streamingBandwidthKiB READ streamingBandwidthKiB WRITE setStreamingBandwidthKiB NOTIFY changed)
    Q_PROPERTY(bool reduceWhileStreaming READ reduceWhileStreaming WRITE setReduceWhileStreaming NOTIFY changed)
    Q_PROPERTY(QVariantList remoteEntries READ remoteEntries NOTIFY changed)
    Q_PROPERTY(QString browseMessage READ browseMessage NOTIFY changed)
    Q_PROPERTY(bool browsing READ browsing NOTIFY changed)

public:
    using Job = FileTransferJob;
    // Host UUID to display-match target; empty for an unknown, offline or unpaired host.
    using TargetResolver = std::function<QVariantMap(const QString&)>;

    static constexpr int k_MaxJobs = 4096;
    static constexpr qint64 k_MaxPlanBytes = 8388608;

    explicit FileTransferManager(TargetResolver resolver, QObject* parent = nullptr,
                                 const QString& storagePath = QString());
    ~FileTransferManager() override;

    // Model.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_jobs.size()); }
    int activeCount() const;
    int pausedCount() const;
    // Rows that ended "failed" (and may be retried), so the summaries can say so.
    int failedCount() const;
    int reviewCount() const;
    double progress() const;
    QString reviewSummary() const;
    QString storageError() const { return m_storageError; }
    QString historyMessage() const { return m_historyMessage; }
    // Non-blocking notice of the queue itself (a refused job when the queue is full).
    QString queueMessage() const { return m_queueMessage; }
    QString conflictPolicy() const { return m_conflictPolicy; }
    QVariantList remoteEntries() const { return m_remoteEntries; }
    QString browseMessage() const { return m_browseMessage; }
    bool browsing() const { return m_browsing; }

    // Preferences.
    int bandwidthKiB() const { return m_bandwidth; }
    int streamingBandwidthKiB() const { return m_streamBandwidth; }
    bool reduceWhileStreaming() const { return m_reduceStreaming; }
    void setBandwidthKiB(int value);
    void setStreamingBandwidthKiB(int value);
    void setReduceWhileStreaming(bool value);
    Q_INVOKABLE void setStreamingActive(bool active);
    // The rate the transfer worker is limited to, in bytes per second (0 unlimited).
    qint64 effectiveRate() const;

    // Uploads.
    Q_INVOKABLE void enqueue(const QString& hostUuid, const QStringList& paths, const QString& policy, bool review);
    Q_INVOKABLE void enqueuePinned(const QString& uuid, const QString& certificate, const QStringList& paths);
    Q_INVOKABLE void selectionFailed(const QString& uuid, const QString& message);
    Q_INVOKABLE QString captureCertificate(const QString& uuid) const;

    // Downloads and host browsing.
    Q_INVOKABLE void browse(const QString& uuid, const QString& path, qint64 offset);
    Q_INVOKABLE void download(const QString& uuid, const QVariantMap& entry, const QString& destination,
                              const QString& policy);
    Q_INVOKABLE QString defaultDownloadDirectory() const;
    // A host's file or folder name, or a path of them, as the screens show it
    // (CorvantisApiHelpers::shownFileName); every operation takes the name as listed.
    Q_INVOKABLE QString shownName(const QString& name) const;

    // Control.
    // Whether a job in that state still runs or waits to run; the panel reads its rows by it.
    Q_INVOKABLE bool isPending(const QString& state) const { return transfer_job::isPending(state); }
    Q_INVOKABLE void cancel(const QString& id);
    Q_INVOKABLE void cancelAll();
    Q_INVOKABLE void pause(const QString& id);
    Q_INVOKABLE void pauseAll();
    Q_INVOKABLE void resume(const QString& id);
    Q_INVOKABLE void resumeAll();
    Q_INVOKABLE void retry(const QString& id);
    Q_INVOKABLE void retryFailed();
    Q_INVOKABLE void relocateSource(const QString& id, const QString& path);
    Q_INVOKABLE void relocateFolder(const QString& id, const QString& path);
    Q_INVOKABLE void relocateDestination(const QString& id, const QString& path);
    Q_INVOKABLE void setConflictPolicy(const QString& policy);
    Q_INVOKABLE void approveReviewed();

    // History.
    Q_INVOKABLE void clearFinished();
    Q_INVOKABLE void clearHistory();

    Q_INVOKABLE void shutdown();

    // Read access for tests and the screens' helpers.
    const QList<Job>& jobs() const { return m_jobs; }
    int find(const QString& id) const;

    // Store (filetransferstore.cpp).
    QByteArray jobRecord(const Job& job) const;

    // A folder manifest from the host may be queued only when every entry lies under root,
    // names itself portably and once (case-folded), is a file or a directory and has a size
    // the download storage takes.
    static bool portableManifest(const QVariantList& manifest, const QString& root);

signals:
    void changed();

private:
    static bool pending(const QString& state) { return transfer_job::isPending(state); }
    void update(int row);
    void updateBandwidth();
    void appendJob(const Job& job);
    QVariantMap resolve(const QString& uuid) const;
    static QString pinOf(const QVariantMap& target);
    // Whether the host record still holds the certificate the job was pinned to (never an empty one).
    static bool pinHolds(const QVariantMap& pinned, const QVariantMap& current);
    static QString queueFullMessage();
    // A folder whose plan the store cannot take (more than k_MaxPlanBytes), said as a sentence.
    static QString folderTooLarge(int entries);
    bool anyPending() const;
    Job retryCopy(const Job& job) const;
    // The download job of a listed entry; none for an entry that cannot become one.
    std::optional<Job> downloadJob(const QString& uuid, const QVariantMap& target, const QVariantMap& entry,
                                   const QString& destination, const QString& policy, const QString& groupId,
                                   const QString& groupName, const QString& relativePath) const;

    // Dispatch and threads.
    void startNext();
    void scheduleNext();

    // Worker reports.
    void onState(const QString& id, const QString& state, const QString& message, const QString& destination);
    void onProgress(const QString& id, qint64 sent, qint64 total, double speed);
    void onCompleted(const QString& id, const QString& state, const QString& message, const QString& destination);
    void onResumable(const QString& id, bool supported);
    void onCheckpoint(const QString& id, const QString& remoteId, const QByteArray& digest, quint64 generation,
                      bool durable, qint64 size);
    void onReviewed(const QString& id, const QString& action, const QVariant& expected, const QByteArray& digest,
                    qint64 size);
    void onBrowserCompleted(const QString& id, const QString& state, const QString& message, const QString& destination);
    void onBrowsed(const QString& id, const QVariantMap& result);
    // Posts a listing (or a folder manifest) under a fresh request id and marks the queue browsing.
    void requestListing(const QVariantMap& target, const QString& path, bool manifest, qint64 offset);
    // The manifest of the folder that download() asked for becomes a committed group of downloads.
    void queueFolderDownload(const QVariantMap& folder, const QVariantMap& result);

    // Folder scan (folderscan.cpp).
    void scanFolder(const QString& id);
    void applyScan(const Job& placeholder, const QList<Job>& entries, const QString& error);

    // Store.
    bool saveJob(const Job& job);
    bool saveClearedHistory();
    void restoreJobs();
    // The folder plan of these jobs, uncommitted; the store takes at most k_MaxPlanBytes of it.
    QByteArray planText(const QList<Job>& jobs) const;
    bool writePlan(const QString& groupId, const QByteArray& plan);
    bool commitPlan(const QString& groupId);
    QJsonObject jobObject(const Job& job) const;

    // History (filetransferhistory.cpp).
    void pruneClearedHistory();
    QString recoveryRoot() const;

    QList<Job> m_jobs;
    TargetResolver m_resolver;
    QThread m_thread;
    FileTransferWorker* m_worker = nullptr;
    QString m_active;
    QSet<QString> m_batch;
    bool m_stopping = false;
    QString m_storagePath;
    QString m_storageError;
    QString m_historyMessage;
    QHash<QString, QVariantMap> m_clearedHistory;
    std::unique_ptr<QFile> m_storeFile;
    bool m_storeLocked = false;
    QHash<QString, QByteArray> m_saved;
    QThread m_scanThread;
    QObject* m_scanner = nullptr;
    quint64 m_scanSerial = 0;
    QString m_conflictPolicy = QStringLiteral("keep-both");
    int m_bandwidth = 0;
    int m_streamBandwidth = 1024;
    bool m_reduceStreaming = true;
    bool m_streaming = false;
    QThread m_browserThread;
    FileTransferWorker* m_browser = nullptr;
    QVariantList m_remoteEntries;
    QString m_browseMessage;
    QString m_browserId;
    QString m_browserUuid;
    QString m_browserCertificate;
    bool m_browsing = false;
    QVariantMap m_downloadFolder;
    QString m_queueMessage;
};
