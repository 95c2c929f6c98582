#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QThread>
#include <QVariantMap>

class QWindow;
struct SDL_Window;

// Identifies the client's own monitors: lists the physical outputs with a stable fingerprint
// each, takes a snapshot of the monitor a Qt window stands on, and finds that monitor again
// among SDL's displays before and during a stream.
namespace LocalDisplay {

// One physical output.
struct Output
{
    // SHA-256 fingerprint, 64 lower-case hex characters; empty when unidentified.
    QString id;
    // SDL's display name, or on Wayland the output's description, else its model.
    QString name;
    // SDL's video driver name; "wayland" for outputs read from the compositor.
    QString backend;
    // Wayland connector name, else "wl-output-<registry name>"; empty on other backends.
    QString nativeId;
    // Desktop rectangle; null (QRect()) when unknown.
    QRect bounds;
    // Native mode in pixels; (-1, -1) when unknown, (0, 0) for an SDL Wayland display
    // without a unique compositor output.
    QSize pixels { -1, -1 };
    // Usable pixels: equal to pixels once the native mode is known.
    QSize safeArea { -1, -1 };
    // Whole Hz; 0 when unknown.
    int refresh = 0;
};

// What SDL reports of one display, before any fingerprint: `known` says whether SDL gave both
// its bounds and its native desktop mode (the other fields are then valid).
struct SdlDisplay
{
    QString name;
    bool known = false;
    QRect bounds;
    QSize pixels;
    QSize safeArea;
    int refresh = 0;
};

// One output per SDL video display, in SDL's order; under SDL's Wayland driver merged with the
// compositor's own list. Needs SDL's video subsystem; empty without a current video driver.
QList<Output> outputs();

// The output records that outputs() builds from SDL's displays under `driver` and the
// compositor's list (empty unless the driver is "wayland"). Pure: no SDL call.
QList<Output> mergeOutputs(const QString& driver, const QList<SdlDisplay>& displays,
                           const QList<Output>& compositor);

// The compositor's outputs, read over a private connection to the compositor that the
// environment names; `id` stays empty. Empty when WAYLAND_SOCKET is set, when no compositor
// answers or when a round trip fails (each is bounded by 1500 ms).
QList<Output> waylandOutputs();

// Starts SDL's video subsystem on a thread of its own, stores outputs() in `result` and stops
// the subsystem again; `result` stays empty when SDL's video cannot start.
class EnumerateThread : public QThread
{
    Q_OBJECT

public:
    using QThread::QThread;

    QList<Output> result;

protected:
    void run() override;
};

// The snapshot of the monitor the window stands on: a map with exactly the keys "width",
// "height", "key", "name", "id", "topology", "qtToken", "backend" and "nativeId"; empty when the
// monitor cannot be told apart or the screens changed meanwhile. Interface thread; blocks while
// the displays are enumerated.
QVariantMap capture(QWindow* window);

// Fingerprint of the Qt screen arrangement around the window; empty for a null window or one
// without a screen.
QString qtToken(QWindow* window);

// Fingerprint of the whole output list (bounds and native modes included).
QString topology(const QList<Output>& outputs);

// The index of the output that a screen description ("name", "x", "y", optional "nativeId")
// names, or -1 when none or several fit.
int select(const QVariantMap& description, const QList<Output>& outputs);

// The snapshot of the output select() picks; empty when it picks none.
QVariantMap describe(const QVariantMap& description, const QList<Output>& outputs);

// The index of the snapshot's output in the list, or -1 when the list's topology differs from
// the snapshot's or the output is not there exactly once.
int resolve(const QVariantMap& snapshot, const QList<Output>& outputs);

// The SDL display index of the snapshot's output now, or -1. Thread of SDL's event loop.
int resolve(const QVariantMap& snapshot);

// Whether the SDL window lies on the snapshot's output, and that output is the only one with
// its fingerprint. Thread of SDL's event loop.
bool windowMatches(SDL_Window* window, const QVariantMap& snapshot);

} // namespace LocalDisplay
