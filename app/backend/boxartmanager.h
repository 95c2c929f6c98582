#pragma once

#include "nvapp.h"
#include "nvcomputer.h"

#include <QDir>
#include <QObject>
#include <QRunnable>
#include <QString>
#include <QThreadPool>
#include <QUrl>

#include <memory>

class RequestCancellation;

// Downloads one application's artwork for a tile on a pool thread of its manager and reports
// the stored file by signal; the GUI thread never waits for the host.
class NetworkBoxArtLoadTask : public QObject, public QRunnable
{
    Q_OBJECT

public:
    // computer identifies the tile's host in the result; the download uses a copy of it.
    NetworkBoxArtLoadTask(QDir boxArtDir, std::shared_ptr<RequestCancellation> cancellation,
                          NvComputer* computer, const NvComputer& snapshot, NvApp app);

    void run() override;

signals:
    // Not emitted once the manager is going away.
    void boxArtFetchCompleted(NvComputer* computer, NvApp app, QUrl image);

private:
    QDir m_BoxArtDir;
    std::shared_ptr<RequestCancellation> m_Cancellation;
    NvComputer* m_Computer;
    NvComputer m_Snapshot;
    NvApp m_App;
};

// Which image an application tile shows: the cached file, or a placeholder while the image
// downloads in the background. One folder per host (named by its uuid), one PNG per app id.
class BoxArtManager : public QObject
{
    Q_OBJECT

public:
    explicit BoxArtManager(QObject* parent = nullptr);
    ~BoxArtManager() override;

    QUrl loadBoxArt(NvComputer* computer, NvApp& app);

    // Removes the host's folder and everything in it.
    static void deleteBoxArt(NvComputer* computer);

    // Downloads and stores one image on the calling thread (the tasks call it on the pool);
    // an empty URL when it could not be fetched or stored, or the download was cancelled.
    // The image is written to a temporary file and renamed, so no truncated file is ever
    // taken for a cached image.
    static QUrl loadBoxArtFromNetwork(const QDir& boxArtDir, NvComputer* computer, int appId,
                                      const std::shared_ptr<RequestCancellation>& cancellation);

    // Empty when the host's uuid cannot name a folder (only hex digits and dashes are taken).
    QString getFilePathForBoxArt(NvComputer* computer, int appId);
    static QString getFilePathForBoxArt(const QDir& boxArtDir, NvComputer* computer, int appId);

    static bool isUsableUuid(const QString& uuid);

    static const char* const kPlaceholderUrl;
    static constexpr int kMaxThreads = 4;
    static constexpr int kMaxUuidLength = 64;

signals:
    void boxArtLoadComplete(NvComputer* computer, NvApp app, QUrl image);

private slots:
    void handleBoxArtLoadComplete(NvComputer* computer, NvApp app, QUrl image);
    // Cancels every download and waits for those that run to end.
    void stopDownloads();

private:
    static bool removeInsideCache(const QDir& cacheDir, const QString& path, bool recursive);

    QDir m_BoxArtDir;
    std::unique_ptr<QThreadPool> m_ThreadPool;
    // Set when the manager goes: running downloads end at once and store nothing.
    std::shared_ptr<RequestCancellation> m_Cancellation;
};
