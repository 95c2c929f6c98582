#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <QCoreApplication>
#include <QTemporaryFile>

#include "logrouting.h"
#include "startup.h"

int main(int argc, char *argv[])
{
    SDL_SetMainReady();

    Startup::setApplicationIdentity();
    Startup::setUpPortableMode();
    Startup::presetQmlCacheDirectory();
    LogRouting::install();

    // Relative template: Qt's EGLFS reads the override from the working directory.
    QTemporaryFile eglfsOverride(QStringLiteral("eglfs_override_XXXXXX.conf"));
    Startup::prepareForWindowSystem(eglfsOverride);

    int status;
    {
        QCoreApplication app(argc, argv);
        status = Startup::runCommandLine(app.arguments());
    }

    LogRouting::uninstall();
    LogRouting::drain();
    return status;
}
