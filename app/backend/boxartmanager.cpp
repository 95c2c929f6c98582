#include "boxartmanager.h"

#include "nvhttp.h"
#include "path.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMutexLocker>
#include <QReadLocker>
#include <QRegularExpression>

#include <exception>

const char* const BoxArtManager::kPlaceholderUrl = "qrc:/res/no_app_image.png";

NetworkBoxArtLoadTask::NetworkBoxArtLoadTask(std::shared_ptr<BoxArtManagerLink> link,
                                             NvComputer* computer, const NvComputer& snapshot,
                                             NvApp app)
    : m_Bam(std::move(link)), m_Computer(computer), m_Snapshot(snapshot), m_App(std::move(app))
{
}

QUrl NetworkBoxArtLoadTask::fetchOnManagerThread()
{
    BoxArtManager* manager;
    {
        QMutexLocker locker(&m_Bam->mutex);
        manager = m_Bam->manager;
    }
    if (!manager) {
        return QUrl();
    }

    // The manager's destructor keeps it alive and serves these calls until the pool is idle.
    QUrl url;
    QMetaObject::invokeMethod(manager, "loadBoxArtFromNetwork", Qt::BlockingQueuedConnection,
                              Q_RETURN_ARG(QUrl, url), Q_ARG(NvComputer*, &m_Snapshot),
                              Q_ARG(int, m_App.id));
    return url;
}

void NetworkBoxArtLoadTask::run()
{
    QUrl url;
    try {
        url = fetchOnManagerThread();
        if (url.isEmpty()) {
            url = fetchOnManagerThread();
        }
    }
    catch (const std::exception& e) {
        qWarning() << "Box art download failed:" << e.what();
        url = QUrl();
    }
    emit boxArtFetchCompleted(m_Computer, m_App, url);
}

BoxArtManager::BoxArtManager(QObject* parent)
    : QObject(parent),
      m_BoxArtDir(Path::getBoxArtCacheDir()),
      m_Link(std::make_shared<BoxArtManagerLink>())
{
    qRegisterMetaType<NvComputer*>();
    qRegisterMetaType<NvApp>();

    m_ThreadPool.setMaxThreadCount(kMaxThreads);
    if (!m_BoxArtDir.exists()) {
        m_BoxArtDir.mkpath(QStringLiteral("."));
    }
    m_Link->manager = this;
}

BoxArtManager::~BoxArtManager()
{
    {
        QMutexLocker locker(&m_Link->mutex);
        m_Link->manager = nullptr;
    }
    m_ThreadPool.clear();

    // Running tasks may be waiting for a call on this thread: serve those (they find the
    // manager gone and return at once) instead of waiting for the tasks alone.
    while (!m_ThreadPool.waitForDone(10)) {
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
}

bool BoxArtManager::isUsableUuid(const QString& uuid)
{
    static const QRegularExpression s_Pattern(QStringLiteral("^[0-9A-Fa-f-]+$"));
    return !uuid.isEmpty() && uuid.size() <= kMaxUuidLength && s_Pattern.match(uuid).hasMatch();
}

static QString uuidOf(NvComputer* computer)
{
    QReadLocker locker(&computer->lock);
    return computer->uuid;
}

QString BoxArtManager::getFilePathForBoxArt(NvComputer* computer, int appId)
{
    const QString uuid = uuidOf(computer);
    if (!isUsableUuid(uuid)) {
        qWarning() << "Not caching box art for a host whose uuid is not a plain uuid";
        return QString();
    }

    QDir dir = m_BoxArtDir;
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
    if (info.exists() && info.size() > 0) {
        return QUrl::fromLocalFile(path);
    }

    NetworkBoxArtLoadTask* task;
    {
        QReadLocker locker(&computer->lock);
        task = new NetworkBoxArtLoadTask(m_Link, computer, *computer, app);
    }
    connect(task, &NetworkBoxArtLoadTask::boxArtFetchCompleted,
            this, &BoxArtManager::handleBoxArtLoadComplete, Qt::QueuedConnection);
    m_ThreadPool.start(task);

    return QUrl(QString::fromLatin1(kPlaceholderUrl));
}

QUrl BoxArtManager::loadBoxArtFromNetwork(NvComputer* computer, int appId)
{
    {
        QMutexLocker locker(&m_Link->mutex);
        if (!m_Link->manager) {
            return QUrl();
        }
    }

    const QString path = getFilePathForBoxArt(computer, appId);
    if (path.isEmpty()) {
        return QUrl();
    }

    QImage image;
    try {
        NvHTTP http(computer);
        image = http.getBoxArt(appId);
    }
    catch (const std::exception&) {
        image = QImage();
    }
    if (image.isNull()) {
        return QUrl();
    }

    if (image.save(path)) {
        return QUrl::fromLocalFile(path);
    }

    // No partial file may pass for a cached image later.
    removeInsideCache(m_BoxArtDir, path, false);
    return QUrl();
}

void BoxArtManager::handleBoxArtLoadComplete(NvComputer* computer, NvApp app, QUrl image)
{
    if (!image.isEmpty()) {
        emit boxArtLoadComplete(computer, app, image);
    }
}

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
