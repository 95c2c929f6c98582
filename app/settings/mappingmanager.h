#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

class MappingFetcher;

// One SDL game-controller mapping: the device GUID and everything after it in SDL's
// mapping string (name, bindings, platform).
class SdlGamepadMapping
{
public:
    SdlGamepadMapping() = default;
    explicit SdlGamepadMapping(const QString& mappingString);
    SdlGamepadMapping(const QString& guid, const QString& mapping);

    // GUID + "," + mapping, or empty when either part is empty.
    QString getSdlMappingString() const;

    bool operator==(const SdlGamepadMapping& other) const
    {
        return m_Guid == other.m_Guid && m_Mapping == other.m_Mapping;
    }

    QString m_Guid;
    QString m_Mapping;
};

// Remembered controller mappings ("gcmapping" in the settings) plus those from
// SDL_GAMECONTROLLERCONFIG, and the hand-over of them and the controller database to SDL.
class MappingManager
{
public:
    // Starts the once-per-run database download on first use, loads the remembered mappings,
    // adds the ones from SDL_GAMECONTROLLERCONFIG and saves the result.
    MappingManager();

    void addMapping(const SdlGamepadMapping& mapping);
    void save();

    // Gives SDL the controller database and then every remembered mapping. Call after the
    // game-controller subsystem is initialised and before controllers are opened.
    void applyMappings();

    // Hands a controller database (one mapping a line) to SDL: the count of new mappings, or
    // -1 when SDL refused it.
    static int addDatabase(const QByteArray& database);

    const QMap<QString, SdlGamepadMapping>& mappings() const { return m_Mappings; }

    // File name of the controller database (compiled in as ":/data/" + name, downloads cached).
    static const char* const kDatabaseFileName;

    // The run's one fetcher once it exists; main thread only.
    static MappingFetcher* fetcher() { return s_MappingFetcher; }

private:
    // Managers are made on whatever thread needs them (the stream's event loop has its own);
    // the fetcher is made once, on the main thread, whose event loop carries its download.
    static void startFetcherOnce();

    QMap<QString, SdlGamepadMapping> m_Mappings;

    static MappingFetcher* s_MappingFetcher;
};
