/*
 * Merges controller mappings from the settings and from SDL's configuration hint into one map
 * keyed by GUID, writes the merge back, and later feeds it to SDL on top of the controller
 * database. Construction does the reading, merging and saving; SDL receives nothing until
 * applyMappings() runs. The map belongs to one manager, while the fetcher and its request flag are
 * shared by the whole process.
 */
#include "settings/mappingmanager.h"

#include "path.h"
#include "settings/mappingfetcher.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSettings>
#include <QThread>

#include <SDL.h>

const char* const MappingManager::kDatabaseFileName = "gamecontrollerdb.txt";
MappingFetcher* MappingManager::s_MappingFetcher = nullptr;

namespace {
// Guards the request flag, since managers can be made on several threads at once.
QMutex s_FetcherLock;
bool s_FetcherRequested = false;
}

#define SER_GAMEPADMAPPING "gcmapping"
#define SER_GUID "guid"
#define SER_MAPPING "mapping"

SdlGamepadMapping::SdlGamepadMapping(const QString& mappingString)
{
    const QStringList parts = mappingString.split(',');
    // split() returns at least one part even for an empty string, so index 0 exists. Only the
    // first comma separates: "abc,Pad,a:b0" becomes "abc" and "Pad,a:b0", while "abc" alone leaves
    // the mapping empty.
    m_Guid = parts[0];
    m_Mapping = mappingString.mid(m_Guid.length() + 1);
}

SdlGamepadMapping::SdlGamepadMapping(const QString& guid, const QString& mapping)
    : m_Guid(guid), m_Mapping(mapping)
{
}

QString SdlGamepadMapping::getSdlMappingString() const
{
    if (m_Guid.isEmpty() || m_Mapping.isEmpty()) {
        return QString();
    }
    return m_Guid + ',' + m_Mapping;
}

void MappingManager::startFetcherOnce()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        // No event loop could carry the download.
        return;
    }
    QMutexLocker lock(&s_FetcherLock);
    if (s_FetcherRequested) {
        return;
    }
    // Set before the fetcher exists: a queued creation leaves the pointer null for a while, and a
    // second manager made meanwhile must not queue another.
    s_FetcherRequested = true;
    auto create = [] {
        s_MappingFetcher = new MappingFetcher();
        s_MappingFetcher->start();
    };
    if (QThread::currentThread() == app->thread()) {
        create();
    }
    else {
        // A QObject belongs to the thread that creates it, so creation itself has to run on the
        // main thread.
        QMetaObject::invokeMethod(app, create, Qt::QueuedConnection);
    }
}

MappingManager::MappingManager()
{
    startFetcherOnce();

    QSettings settings;
    const int count = settings.beginReadArray(SER_GAMEPADMAPPING);
    for (int i = 0; i < count; i++) {
        settings.setArrayIndex(i);
        addMapping(SdlGamepadMapping(settings.value(SER_GUID).toString(), settings.value(SER_MAPPING).toString()));
    }
    settings.endArray();

    // SDL_GetHint falls back to the environment variable of the same name.
    const QString envMappings = QString::fromLocal8Bit(SDL_GetHint(SDL_HINT_GAMECONTROLLERCONFIG));
    const QStringList lines = envMappings.split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        // Added after the stored entries, so a line from the hint replaces a remembered mapping
        // with the same GUID.
        addMapping(SdlGamepadMapping(line));
    }

    save();
}

void MappingManager::addMapping(const SdlGamepadMapping& mapping)
{
    m_Mappings[mapping.m_Guid] = mapping;
}

void MappingManager::save()
{
    QSettings settings;
    // Clears the old array first; otherwise entries beyond the new count would linger in the
    // store.
    settings.remove(SER_GAMEPADMAPPING);
    settings.beginWriteArray(SER_GAMEPADMAPPING);
    int i = 0;
    for (const SdlGamepadMapping& mapping : std::as_const(m_Mappings)) {
        settings.setArrayIndex(i++);
        settings.setValue(SER_GUID, mapping.m_Guid);
        settings.setValue(SER_MAPPING, mapping.m_Mapping);
    }
    settings.endArray();
}

int MappingManager::addDatabase(const QByteArray& database)
{
    // The final 1 makes SDL close the stream. The stream only borrows the bytes, so they must
    // outlive this call but no longer.
    return SDL_GameControllerAddMappingsFromRW(SDL_RWFromConstMem(database.constData(), int(database.size())), 1);
}

void MappingManager::applyMappings()
{
    const QByteArray database = Path::readDataFile(kDatabaseFileName);
    if (database.isEmpty()) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Unable to load gamepad mapping file");
    }
    else {
        const int newMappings = addDatabase(database);
        if (newMappings > 0) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Loaded %d new gamepad mappings", newMappings);
        }
        else {
            if (newMappings < 0) {
                SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Error loading gamepad mappings: %s", SDL_GetError());
            }
            else {
                SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "0 new mappings found in %s. Is it corrupt?", kDatabaseFileName);
            }
            // Drop a bad downloaded copy so the next attempt falls back to the compiled-in one.
            Path::deleteCacheFile(kDatabaseFileName);
        }
    }

    // Comes after the database so that a remembered mapping overrides the database entry for the
    // same GUID. SDL returns 0 for such an update, which is not logged; 1 means the GUID was new.
    for (const SdlGamepadMapping& mapping : std::as_const(m_Mappings)) {
        const QByteArray mappingString = mapping.getSdlMappingString().toLocal8Bit();
        const int ret = SDL_GameControllerAddMapping(mappingString.constData());
        if (ret < 0) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Unable to add mapping: %s", mappingString.constData());
        }
        else if (ret == 1) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Loaded saved user mapping: %s", mappingString.constData());
        }
    }
}
