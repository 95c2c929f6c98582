/*
 * Finds the image for an application tile in an on-disk cache and downloads it on a small thread
 * pool when it is absent. loadBoxArt() answers at once with the cached file or the placeholder; in
 * the second case a task fetches and stores the image, and its queued signal returns to the
 * manager, which passes on successful results alone. The tasks share the manager's cancellation
 * object, so one cancel() reaches the queued and the running ones. Files go under a folder named
 * by the host's uuid, which is why the uuid is checked before a path is built or deleted.
 */
#include "boxartmanager.h"

#include "nvhttp.h"
#include "path.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QReadLocker>
#include <QRegularExpression>
#include <QSaveFile>

#include <exception>

const char* const BoxArtManager::kPlaceholderUrl = "qrc:/res/no_app_image.png";

NetworkBoxArtLoadTask::NetworkBoxArtLoadTask(QDir boxArtDir,
                                             std::shared_ptr<RequestCancellation> cancellation,
                                             NvComputer* computer, const NvComputer& snapshot,
                                             NvApp app)
    : m_BoxArtDir(std::move(boxArtDir)),
      m_Cancellation(std::move(cancellation)),
      m_Computer(computer),
      m_Snapshot(snapshot),
      m_App(std::move(app))
{
}

// The pool deletes the task when run() returns. A second attempt is made only if the first gave no
// image, and an empty URL is still reported when both fail. The computer pointer is handed back
// without being read here; the download uses the snapshot.
void NetworkBoxArtLoadTask::run()
{
    QUrl url;
    for (int attempt = 0; attempt < 2 && url.isEmpty() && !m_Cancellation->isCancelled(); attempt++) {
        url = BoxArtManager::loadBoxArtFromNetwork(m_BoxArtDir, &m_Snapshot, m_App.id, m_Cancellation);
    }
    if (!m_Cancellation->isCancelled()) {
        emit boxArtFetchCompleted(m_Computer, m_App, url);
    }
}

BoxArtManager::BoxArtManager(QObject* parent)
    : QObject(parent),
      m_BoxArtDir(Path::getBoxArtCacheDir()),
      m_ThreadPool(std::make_unique<QThreadPool>()),
      m_Cancellation(std::make_shared<RequestCancellation>())
{
    // Signal arguments that cross threads in a queued connection are copied by the meta-type
    // system, which has to know these types.
    qRegisterMetaType<NvComputer*>();
    qRegisterMetaType<NvApp>();

    m_ThreadPool->setMaxThreadCount(kMaxThreads);
    if (!m_BoxArtDir.exists()) {
        // Creates the cache folder itself, along with any missing parents.
        m_BoxArtDir.mkpath(QStringLiteral("."));
    }

    // A quitting application downloads no more artwork, like it ends every other request, and
    // has ended what still ran before it tears down the log and itself.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, &BoxArtManager::stopDownloads);
    }
}

void BoxArtManager::stopDownloads()
{
    // The tasks never wait for this thread, so the wait is short: a download in flight sees
    // the cancellation at its next poll.
    m_Cancellation->cancel();
    // Tasks still queued are discarded before the wait, so it covers just those already running,
    // at most kMaxThreads of them.
    m_ThreadPool->clear();
    m_ThreadPool->waitForDone();
}

BoxArtManager::~BoxArtManager()
{
    // The cancellation poll of a running download needs the application's event delivery: a
    // manager deleted with the application object itself (its downloads were stopped when the
    // application was about to quit) leaves whatever slipped past that to the ending process
    // rather than wait forever.
    if (QCoreApplication::instance()) {
        stopDownloads();
    }
    else {
        // The pool is let go of and not destroyed, because the destructor of QThreadPool waits for
        // its running tasks.
        m_Cancellation->cancel();
        m_ThreadPool->clear();
        (void)m_ThreadPool.release();
    }
}

// The uuid becomes a folder name, and a pattern without slash or dot leaves no way to name a place
// outside the cache folder: "1F-2a" passes, "../x" does not.
bool BoxArtManager::isUsableUuid(const QString& uuid)
{
    static const QRegularExpression s_Pattern(QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Fa-f-]+")));
    return !uuid.isEmpty() && uuid.size() <= kMaxUuidLength && s_Pattern.match(uuid).hasMatch();
}

// Copies the text under the record's lock, so callers can use it afterwards without holding that
// lock.
static QString uuidOf(NvComputer* computer)
{
    QReadLocker locker(&computer->lock);
    return computer->uuid;
}

QString BoxArtManager::getFilePathForBoxArt(NvComputer* computer, int appId)
{
    return getFilePathForBoxArt(m_BoxArtDir, computer, appId);
}

QString BoxArtManager::getFilePathForBoxArt(const QDir& boxArtDir, NvComputer* computer, int appId)
{
    const QString uuid = uuidOf(computer);
    if (!isUsableUuid(uuid)) {
        qWarning() << "Not caching box art for a host whose uuid is not a plain uuid";
        return QString();
    }

    // cd() moves the object it is called on, hence the copy. App 42 ends up as 42.png in the
    // folder named by the uuid.
    QDir dir = boxArtDir;
    if (!dir.exists(uuid)) {
        dir.mkpath(uuid);
    }
    dir.cd(uuid);
    return dir.filePath(QString::number(appId) + QStringLiteral(".png"));
}

QUrl BoxArtManager::loadBoxArt(NvComputer* computer, NvApp& app)
{
    const QString path = getFilePathForBoxArt(computer, app.id);
    if (path.isEmpty()) {
        return QUrl(QString::fromLatin1(kPlaceholderUrl));
    }

    QFileInfo info(path);
    // An empty file counts as absent and is downloaded again.
    if (info.exists() && info.size() > 0) {
        return QUrl::fromLocalFile(path);
    }

    NetworkBoxArtLoadTask* task;
    {
        QReadLocker locker(&computer->lock);
        // The whole record is copied while its lock is held, so the task later reads a consistent
        // copy however the live record changes.
        task = new NetworkBoxArtLoadTask(m_BoxArtDir, m_Cancellation, computer, *computer, app);
    }
    // The signal is emitted on a pool thread, and the queued connection brings the handler to the
    // manager's thread. It has to be made before start(), after which the pool may run and delete
    // the task at any moment.
    connect(task, &NetworkBoxArtLoadTask::boxArtFetchCompleted,
            this, &BoxArtManager::handleBoxArtLoadComplete, Qt::QueuedConnection);
    m_ThreadPool->start(task);

    return QUrl(QString::fromLatin1(kPlaceholderUrl));
}

QUrl BoxArtManager::loadBoxArtFromNetwork(const QDir& boxArtDir, NvComputer* computer, int appId,
                                          const std::shared_ptr<RequestCancellation>& cancellation)
{
    const QString path = getFilePathForBoxArt(boxArtDir, computer, appId);
    if (path.isEmpty()) {
        return QUrl();
    }

    QImage image;
    // An exception must not leave the pool thread, as that would end the process; a failed request
    // is treated like an empty image.
    try {
        NvHTTP http(computer);
        http.setCancellation(cancellation);
        image = http.getBoxArt(appId);
    }
    catch (const std::exception&) {
        image = QImage();
    }
    if (image.isNull() || cancellation->isCancelled()) {
        return QUrl();
    }

    // The file appears under its name only once it is complete.
    QSaveFile file(path);
    // The steps run in order and stop at the first failure. Without commit() the temporary file is
    // discarded and a file already at the path stays as it was.
    if (file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit()) {
        return QUrl::fromLocalFile(path);
    }
    qWarning() << "Unable to store box art at" << path << ":" << file.errorString();
    return QUrl();
}

void BoxArtManager::handleBoxArtLoadComplete(NvComputer* computer, NvApp app, QUrl image)
{
    // A failed download is not announced, so the tile keeps the placeholder that loadBoxArt()
    // returned.
    if (!image.isEmpty()) {
        emit boxArtLoadComplete(computer, app, image);
    }
}

// Both paths are resolved first, which follows symbolic links and gives empty text for a path that
// does not exist. The slash in the comparison keeps a sibling out: with the root "/c/art",
// "/c/art2/x" does not match, and neither does the root itself.
bool BoxArtManager::removeInsideCache(const QDir& cacheDir, const QString& path, bool recursive)
{
    const QString root = QFileInfo(cacheDir.absolutePath()).canonicalFilePath();
    const QString target = QFileInfo(path).canonicalFilePath();
    if (root.isEmpty() || target.isEmpty() || !target.startsWith(root + QLatin1Char('/'))) {
        qWarning() << "Refusing to delete" << path << "outside the box art cache";
        return false;
    }
    if (recursive) {
        return QDir(target).removeRecursively();
    }
    return QFile::remove(target);
}

// Reads nothing of the record but its uuid, so a record made up of just an id is enough to clear a
// folder.
void BoxArtManager::deleteBoxArt(NvComputer* computer)
{
    const QString uuid = uuidOf(computer);
    if (!isUsableUuid(uuid)) {
        return;
    }

    QDir cacheDir(Path::getBoxArtCacheDir());
    if (!cacheDir.exists(uuid)) {
        return;
    }
    removeInsideCache(cacheDir, cacheDir.filePath(uuid), true);
}
