// A controller mapping database as the download server (or a damaged cache) may deliver it,
// handed to SDL as the client hands it over, and its lines read as remembered mappings are.
// SDL keeps what it took: every mapping it lists must read back, and it takes no more mappings
// than the database has lines.
#include "../fuzz_check.h"
#include "settings/mappingmanager.h"

#include <SDL.h>

#include <cstdlib>

namespace {

bool initController()
{
    return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool s_Ready = [] {
        // No real devices, window system or sound: only the mapping tables are wanted.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_JOYSTICK_DISABLE_UDEV", "1", 1);
        SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
        SDL_LogSetAllPriority(SDL_LOG_PRIORITY_CRITICAL);
        return initController();
    }();
    quietQt();
    if (!s_Ready) {
        return 0;
    }
    const QByteArray database(reinterpret_cast<const char*>(data), qsizetype(size));

    const int before = SDL_GameControllerNumMappings();
    const int added = MappingManager::addDatabase(database);
    const int after = SDL_GameControllerNumMappings();
    require(added >= -1, "an answer that is neither a count nor a refusal");
    require(after >= before && after - before <= database.count('\n') + 1, "more mappings than lines");
    require(added < 0 || after - before <= added, "mappings taken beyond the count reported");
    for (int i = before; i < after; i++) {
        char* mapping = SDL_GameControllerMappingForIndex(i);
        require(mapping != nullptr, "a listed mapping that does not read back");
        SDL_free(mapping);
    }

    // The same lines as remembered mappings: GUID and the rest, written back as they came.
    for (const QByteArray& line : database.split('\n')) {
        const QString text = QString::fromUtf8(line);
        const SdlGamepadMapping mapping(text);
        const QString written = mapping.getSdlMappingString();
        if (!written.isEmpty()) {
            require(written == text, "a mapping that is not written back as it was read");
            require(SdlGamepadMapping(written) == mapping, "a mapping that reads differently the second time");
        }
    }

    // SDL keeps every new GUID: start over before the tables grow without end.
    if (after > 5000) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        require(initController(), "the controller tables do not start again");
    }
    return 0;
}
