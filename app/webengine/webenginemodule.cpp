// The web engine's side of the program: a module of its own that the program loads only for a
// start that opens a window (Startup::initializeWebEngine), so that the windowless actions do not
// map the engine's libraries.
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

extern "C" __attribute__((visibility("default"))) void corvantis_webengine_initialize()
{
    QtWebEngineQuick::initialize();
}
