#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>

// The client's writable directories, fixed once at start-up, and the lookup of read-only
// data files (controller database, shaders, overlay font). A copy of a data file in the
// cache directory wins over every other one, which is how a downloaded update replaces the
// compiled-in copy.
class Path
{
public:
    // Fixes the directories: all under the working directory in portable mode, the system
    // temporary and cache locations otherwise. Creates nothing.
    static void initialize(bool portable);

    static QString getLogDir();
    static QString getBoxArtCacheDir();
    static QString getQmlCacheDir();

    // The file of that name inside the cache directory; it need not exist.
    static QFileInfo getCacheFileInfo(const QString &fileName);

    // The first existing copy among cache directory, working directory, application data
    // locations and the executable's directory; else the compiled-in ":/data/" resource.
    static QString getDataFilePath(const QString &fileName);

    // The content of the file getDataFilePath finds; empty when it cannot be read.
    static QByteArray readDataFile(const QString &fileName);

    // Replaces the cache file of that name, creating the cache directory first when needed.
    // Returns false (and logs) when the file could not be written.
    static bool writeCacheFile(const QString &fileName, const QByteArray &data);

    static void deleteCacheFile(const QString &fileName);

private:
    static QString s_LogDir;
    static QString s_CacheDir;
    static QString s_BoxArtCacheDir;
    static QString s_QmlCacheDir;
};
