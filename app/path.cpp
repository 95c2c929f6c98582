/*
 * Settles the client's directories once and resolves file names against them. initialize has to
 * run first: until then the directory strings are empty, and a joined name such as "x" becomes
 * "/x". Lookups test the disk afresh on each call and remember nothing. writeCacheFile writes to
 * the place getDataFilePath looks first, so a new copy takes effect at the next lookup.
 */
#include "path.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

QString Path::s_LogDir;
QString Path::s_CacheDir;
QString Path::s_BoxArtCacheDir;
QString Path::s_QmlCacheDir;

namespace {

QString joined(const QString &dir, const QString &fileName)
{
    return dir + QLatin1Char('/') + fileName;
}

QString found(const QString &fileName, const QString &path)
{
    qInfo() << "Found" << fileName << "at" << path;
    return path;
}

} // namespace

void Path::initialize(bool portable)
{
    if (portable) {
        const QString workDir = QDir::currentPath();
        s_LogDir = workDir;
        s_CacheDir = joined(workDir, QStringLiteral("cache"));
        s_BoxArtCacheDir = joined(workDir, QStringLiteral("boxart"));
        s_QmlCacheDir = joined(workDir, QStringLiteral("qmlcache"));
    } else {
        // Box art and the QML cache lie inside the cache directory here, but beside it in portable
        // mode.
        s_LogDir = QDir::tempPath();
        s_CacheDir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        s_BoxArtCacheDir = joined(s_CacheDir, QStringLiteral("boxart"));
        s_QmlCacheDir = joined(s_CacheDir, QStringLiteral("qmlcache"));
    }
}

QString Path::getLogDir()
{
    return s_LogDir;
}

QString Path::getBoxArtCacheDir()
{
    return s_BoxArtCacheDir;
}

QString Path::getQmlCacheDir()
{
    return s_QmlCacheDir;
}

QFileInfo Path::getCacheFileInfo(const QString &fileName)
{
    return QFileInfo(joined(s_CacheDir, fileName));
}

QString Path::getDataFilePath(const QString &fileName)
{
    const QString cached = joined(s_CacheDir, fileName);
    if (QFile::exists(cached)) {
        return found(fileName, cached);
    }

    const QString inWorkDir = joined(QDir::currentPath(), fileName);
    if (QFile::exists(inWorkDir)) {
        return found(fileName, inWorkDir);
    }

    const QString inDataDir = QStandardPaths::locate(QStandardPaths::AppDataLocation, fileName);
    // locate returns an empty string when no application data location has the file.
    if (!inDataDir.isEmpty() && QFile::exists(inDataDir)) {
        return found(fileName, inDataDir);
    }

    const QString besideProgram = joined(QCoreApplication::applicationDirPath(), fileName);
    if (QFile::exists(besideProgram)) {
        return found(fileName, besideProgram);
    }

    // This last choice is not tested for existence, so an unknown name still yields a path, and
    // opening it fails.
    return found(fileName, QStringLiteral(":/data/") + fileName);
}

QByteArray Path::readDataFile(const QString &fileName)
{
    QFile file(getDataFilePath(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        // Callers cannot tell an unreadable file from an empty one.
        return QByteArray();
    }
    return file.readAll();
}

bool Path::writeCacheFile(const QString &fileName, const QByteArray &data)
{
    QDir cacheDir(s_CacheDir);
    // mkpath(".") creates the directory itself along with its missing parents.
    if (!cacheDir.exists() && !cacheDir.mkpath(QStringLiteral("."))) {
        qWarning() << "Unable to create cache directory" << s_CacheDir;
        return false;
    }

    // Written aside and renamed over the old copy: a half-written file in the cache would
    // otherwise win over the intact compiled-in one.
    QSaveFile file(joined(s_CacheDir, fileName));
    // The order matters: commit, which does the rename, runs only after a complete write. On a
    // failure before it the old copy stays in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        qWarning() << "Unable to write cache file" << file.fileName() << ":" << file.errorString();
        return false;
    }
    return true;
}

void Path::deleteCacheFile(const QString &fileName)
{
    QFile::remove(joined(s_CacheDir, fileName));
}
