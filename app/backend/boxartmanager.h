#pragma once

#include "nvapp.h"
#include "nvcomputer.h"

#include <QDir>
#include <QMutex>
#include <QObject>
#include <QRunnable>
#include <QString>
#include <QThreadPool>
#include <QUrl>

#include <memory>

class BoxArtManager;

// The manager a load task talks to, shared with the tasks so that one finishing after the
// manager went away finds it gone instead of a freed object.
struct BoxArtManagerLink
{
    QMutex mutex;
    BoxArtManager* manager = nullptr;
};

// Downloads one application's artwork for a tile.
class NetworkBoxArtLoadTask : public QObject, public QRunnable
{
    Q_OBJECT

public:
    // computer identifies the tile's host in the result; the download uses a copy of it.
    NetworkBoxArtLoadTask(std::shared_ptr<BoxArtManagerLink> link, NvComputer* computer,
                          const NvComputer& snapshot, NvApp app);

    void run() override;

signals:
    void boxArtFetchCompleted(NvComputer* computer, NvApp app, QUrl image);

private:
    QUrl fetchOnManagerThread();

    std::shared_ptr<BoxArtManagerLink> m_Bam;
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

    // Runs on the manager's thread; an empty URL when the image could not be fetched or stored.
    Q_INVOKABLE QUrl loadBoxArtFromNetwork(NvComputer* computer, int appId);

    // Empty when the host's uuid cannot name a folder (only hex digits and dashes are taken).
    QString getFilePathForBoxArt(NvComputer* computer, int appId);

    static bool isUsableUuid(const QString& uuid);

    static const char* const kPlaceholderUrl;
    static constexpr int kMaxThreads = 4;
    static constexpr int kMaxUuidLength = 64;

signals:
    void boxArtLoadComplete(NvComputer* computer, NvApp app, QUrl image);

private slots:
    void handleBoxArtLoadComplete(NvComputer* computer, NvApp app, QUrl image);

private:
    static bool removeInsideCache(const QDir& cacheDir, const QString& path, bool recursive);

    QDir m_BoxArtDir;
    QThreadPool m_ThreadPool;
    std::shared_ptr<BoxArtManagerLink> m_Link;
};
