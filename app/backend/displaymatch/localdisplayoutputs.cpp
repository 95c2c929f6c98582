/*
 * Turns SDL's displays into output records with fingerprints that can be compared later. outputs()
 * gathers what SDL reports, adds the compositor's list under Wayland and hands both to
 * mergeOutputs(), which fills in native pixels and derives the IDs. The list keeps SDL's order
 * with one record per display, because its indexes are later used as SDL display indexes.
 * EnumerateThread wraps the same path for callers that have not started SDL's video subsystem.
 */
#include "localdisplay.h"
#include "localdisplayhash.h"

#include "sdlvideo.h"
#include "streaming/streamutils.h"

#include <QCryptographicHash>

#include <SDL.h>

namespace LocalDisplay {

namespace {

const QString k_Wayland = QStringLiteral("wayland");

} // namespace

QString hash(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString fingerprint(const QString& backend, const QString& key)
{
    return hash((backend + QLatin1Char('\n') + key).toUtf8());
}

QList<Output> mergeOutputs(const QString& driver, const QList<SdlDisplay>& displays,
                           const QList<Output>& compositor)
{
    QList<Output> list;
    for (const SdlDisplay& display : displays) {
        Output output;
        output.backend = driver;
        output.name = display.name;
        if (!display.known) {
            // Kept without an ID instead of being dropped, so later records do not shift away from
            // their SDL index.
            list.append(output);
            continue;
        }
        output.bounds = display.bounds;
        output.pixels = display.pixels;
        output.safeArea = display.safeArea;
        output.refresh = display.refresh;

        const bool wayland = output.backend == k_Wayland;
        if (wayland) {
            // SDL's Wayland modes are scaled; only a compositor output of exactly the same
            // rectangle tells the panel's own pixels. Mirrored twins tell nothing.
            output.pixels = QSize(0, 0);
            output.safeArea = QSize(0, 0);
            const Output* match = nullptr;
            int matches = 0;
            for (const Output& candidate : compositor) {
                if (candidate.bounds == output.bounds) {
                    match = &candidate;
                    matches++;
                }
            }
            // With no match or several, the size stays (0, 0) and the name and refresh rate stay
            // SDL's.
            if (matches == 1) {
                output.pixels = match->pixels;
                output.safeArea = match->pixels;
                output.nativeId = match->nativeId;
                output.refresh = match->refresh;
                output.name = match->name;
            }
        }

        // A Wayland display gets an ID even without known pixels; other backends need a positive
        // native size. The key is the connector name if known, else name and position, such as
        // "Panel/1920,0".
        if ((output.pixels.width() >= 1 && output.pixels.height() >= 1) || wayland) {
            const QString key = !output.nativeId.isEmpty()
                ? output.nativeId
                : output.name + QStringLiteral("/%1,%2").arg(output.bounds.left()).arg(output.bounds.top());
            output.id = fingerprint(output.backend, key);
        }
        list.append(output);
    }

    // A uniquely named monitor keeps its fingerprint when it moves on the desktop; monitors of
    // the same name stay told apart by position.
    for (Output& output : list) {
        if (output.id.isEmpty() || !output.nativeId.isEmpty() || output.name.isEmpty()) {
            continue;
        }
        const auto sameName = std::count_if(list.cbegin(), list.cend(),
                                            [&output](const Output& other) { return other.name == output.name; });
        // The count includes the output itself, so 1 means unique. Two outputs named "Panel" keep
        // their position keys; a single one is rehashed from "Panel" alone.
        if (sameName == 1) {
            output.id = fingerprint(output.backend, output.name);
        }
    }
    return list;
}

QList<Output> outputs()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) {
        return {};
    }
    const QString driverName = QString::fromUtf8(driver);
    const QList<Output> compositor = driverName == k_Wayland ? waylandOutputs() : QList<Output>();

    QList<SdlDisplay> displays;
    // The count is asked every round: SDL may drop a display while we walk the list.
    for (int index = 0; index < SDL_GetNumVideoDisplays(); index++) {
        SdlDisplay display;
        const char* name = SDL_GetDisplayName(index);
        display.name = name != nullptr ? QString::fromUtf8(name) : QString();

        SDL_Rect bounds;
        SDL_DisplayMode mode;
        SDL_Rect safeArea;
        // Both calls must succeed before their results are read; otherwise the display is still
        // listed, with known left false.
        if (SDL_GetDisplayBounds(index, &bounds) == 0 &&
            StreamUtils::getNativeDesktopMode(index, &mode, &safeArea)) {
            display.known = true;
            display.bounds = QRect(bounds.x, bounds.y, bounds.w, bounds.h);
            display.pixels = QSize(mode.w, mode.h);
            display.safeArea = QSize(safeArea.w, safeArea.h);
            display.refresh = mode.refresh_rate;
        }
        displays.append(display);
    }
    return mergeOutputs(driverName, displays, compositor);
}

void EnumerateThread::run()
{
    SdlVideo::Guard guard;
    if (SdlVideo::initSubSystem() != 0) {
        return;
    }
    // Written on this thread; the starter may read it once wait() has returned.
    result = outputs();
    SdlVideo::quitSubSystem();
}

} // namespace LocalDisplay
