// The monitor a Qt window stands on as a snapshot of fingerprints, and finding it again among
// SDL's displays.

#include "localdisplay.h"
#include "localdisplayhash.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QScreen>
#include <QWindow>

#include <SDL.h>

#include <algorithm>

namespace LocalDisplay {

namespace {

const QString k_Lf = QStringLiteral("\n");

// What select() and describe() need to know of a Qt screen. It has no "nativeId", so select() goes
// by name first and then by the top-left corner.
QVariantMap screenDescription(QScreen* screen, const QString& token)
{
    QVariantMap description;
    description.insert(QStringLiteral("name"), screen->name());
    description.insert(QStringLiteral("x"), screen->geometry().left());
    description.insert(QStringLiteral("y"), screen->geometry().top());
    description.insert(QStringLiteral("qtToken"), token);
    description.insert(QStringLiteral("manufacturer"), screen->manufacturer());
    description.insert(QStringLiteral("model"), screen->model());
    description.insert(QStringLiteral("serial"), screen->serialNumber());
    return description;
}

QList<Output> enumerate()
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // Qt's own Wayland connection is the display here; SDL's video subsystem is not needed.
        QList<Output> list = waylandOutputs();
        for (Output& output : list) {
            // The same key that mergeOutputs() uses for an SDL display matched to a compositor
            // output, so an ID captured here can be found again through SDL later.
            output.id = fingerprint(output.backend, output.nativeId);
        }
        return list;
    }
    EnumerateThread thread;
    thread.start();
    // Blocks the caller until the thread has ended, after which its result can be read without a
    // lock.
    thread.wait();
    return thread.result;
}

QString text(const QVariantMap& map, const char* key)
{
    return map.value(QLatin1String(key)).toString();
}

} // namespace

// Returns the compact JSON text itself, not a hash. Screens are listed in Qt's order, so a mere
// reordering also changes the token, as does a new position, size, scale or serial number.
QString qtToken(QWindow* window)
{
    if (window == nullptr || window->screen() == nullptr) {
        return QString();
    }
    QScreen* screen = window->screen();

    QJsonArray screens;
    for (QScreen* each : QGuiApplication::screens()) {
        const QRect geometry = each->geometry();
        screens.append(QJsonObject {
            { QStringLiteral("dpr"), each->devicePixelRatio() },
            { QStringLiteral("h"), geometry.height() },
            { QStringLiteral("w"), geometry.width() },
            { QStringLiteral("name"), each->name() },
            { QStringLiteral("serial"), each->serialNumber() },
            { QStringLiteral("x"), geometry.left() },
            { QStringLiteral("y"), geometry.top() },
        });
    }
    // QJsonObject keeps its keys sorted, so the text is canonical.
    const QJsonObject token {
        { QStringLiteral("screen"), screen->name() },
        { QStringLiteral("screenX"), screen->geometry().left() },
        { QStringLiteral("screenY"), screen->geometry().top() },
        { QStringLiteral("screens"), screens },
        { QStringLiteral("windowDpr"), window->devicePixelRatio() },
    };
    return QString::fromUtf8(QJsonDocument(token).toJson(QJsonDocument::Compact));
}

// Builds one text per output, such as "wayland", "DP-1" and "Panel/0,0/1920x1080/3840x2160" joined
// by line feeds, and hashes them together. The refresh rate is not part of it, so a change of rate
// alone keeps the topology.
QString topology(const QList<Output>& outputs)
{
    QStringList lines;
    for (const Output& output : outputs) {
        lines.append(output.backend + k_Lf + output.nativeId + k_Lf + output.name +
                     QStringLiteral("/%1,%2/%3x%4/%5x%6")
                         .arg(output.bounds.left())
                         .arg(output.bounds.top())
                         .arg(output.bounds.width())
                         .arg(output.bounds.height())
                         .arg(output.pixels.width())
                         .arg(output.pixels.height()));
    }
    // QString's ordering is by UTF-16 code units.
    std::sort(lines.begin(), lines.end());
    return hash(lines.join(k_Lf).toUtf8());
}

// Searches by connector or name first and by position only when no name fits. It returns an index
// only for a single candidate, so an ambiguous monitor is refused, not guessed.
int select(const QVariantMap& description, const QList<Output>& outputs)
{
    if (!description.contains(QStringLiteral("x")) || !description.contains(QStringLiteral("y")) ||
        !description.contains(QStringLiteral("name"))) {
        return -1;
    }
    const QString nativeId = text(description, "nativeId");
    const QString name = text(description, "name");

    QList<int> candidates;
    for (int i = 0; i < outputs.size(); i++) {
        const Output& output = outputs[i];
        // An output without an ID could not be found again by resolve(), so it is not offered in
        // either pass.
        if (output.id.isEmpty()) {
            continue;
        }
        // A given connector name decides alone; neither the name nor the position is tried after
        // it.
        if (!nativeId.isEmpty()) {
            if (output.nativeId == nativeId) {
                candidates.append(i);
            }
        }
        // On Wayland the Qt screen name is the connector name.
        else if (!name.isEmpty() && (output.name == name || output.nativeId == name)) {
            candidates.append(i);
        }
    }
    if (candidates.size() == 1) {
        return candidates.first();
    }
    // Several outputs of the same name end the search here; the position is not used to separate
    // them.
    if (candidates.size() > 1 || !nativeId.isEmpty()) {
        return -1;
    }

    const int x = description.value(QStringLiteral("x")).toInt();
    const int y = description.value(QStringLiteral("y")).toInt();
    for (int i = 0; i < outputs.size(); i++) {
        const Output& output = outputs[i];
        // Reached when no name matched, for instance when Qt and SDL name the monitor differently.
        // Both corner coordinates must agree exactly.
        if (!output.id.isEmpty() && output.bounds.left() == x && output.bounds.top() == y) {
            candidates.append(i);
        }
    }
    return candidates.size() == 1 ? candidates.first() : -1;
}

QVariantMap describe(const QVariantMap& description, const QList<Output>& outputs)
{
    const int index = select(description, outputs);
    if (index < 0) {
        return {};
    }
    const Output& output = outputs[index];
    const QString descriptionName = text(description, "name");

    // Unlike the ID, this key also covers Qt's name, maker, model and serial number and the native
    // size: going from 3840x2160 to 2560x1440 gives a new key while the ID can stay the same.
    const QString key = hash((output.backend + k_Lf + output.id + k_Lf + descriptionName + k_Lf +
                              text(description, "manufacturer") + k_Lf + text(description, "model") + k_Lf +
                              text(description, "serial") +
                              QStringLiteral("/%1x%2").arg(output.pixels.width()).arg(output.pixels.height()))
                                 .toUtf8());

    QVariantMap snapshot;
    snapshot.insert(QStringLiteral("width"), output.pixels.width());
    snapshot.insert(QStringLiteral("height"), output.pixels.height());
    snapshot.insert(QStringLiteral("key"), key);
    snapshot.insert(QStringLiteral("name"), !descriptionName.isEmpty() ? descriptionName : output.name);
    snapshot.insert(QStringLiteral("id"), output.id);
    // Taken over the whole list, not just the chosen output, because resolve() later compares the
    // complete arrangement.
    snapshot.insert(QStringLiteral("topology"), topology(outputs));
    snapshot.insert(QStringLiteral("qtToken"), text(description, "qtToken"));
    snapshot.insert(QStringLiteral("backend"), output.backend);
    snapshot.insert(QStringLiteral("nativeId"), output.nativeId);
    return snapshot;
}

// Brackets the slow listing of displays between two readings of the Qt token, then matches the
// screen to an output and describes it. The order matters: a description taken from one
// arrangement must not be matched against outputs of another.
QVariantMap capture(QWindow* window)
{
    if (window == nullptr || window->screen() == nullptr) {
        return {};
    }
    const QString token = qtToken(window);
    QScreen* screen = window->screen();
    const QVariantMap description = screenDescription(screen, token);

    const QList<Output> list = enumerate();

    // The window moved or the screens changed while the displays were listed.
    if (qtToken(window) != token) {
        return {};
    }

    const int index = select(description, list);
    if (index < 0) {
        qWarning() << "Display selection is unavailable or ambiguous:" << description;
        return {};
    }
    const Output& output = list[index];
    // Only a warning: the snapshot is still returned, with a width or height below 1, so its users
    // have to test the size.
    if (output.pixels.width() < 1 || output.pixels.height() < 1) {
        qWarning() << "Native mode unavailable; Manual setup only" << screen->name();
    }
    qInfo() << "Local display snapshot:" << screen->name() << "logical" << screen->geometry() << "screen DPR"
            << screen->devicePixelRatio() << "window DPR" << window->devicePixelRatio() << "native pixels"
            << output.pixels << "backend/output" << output.backend << output.name << index;
    return describe(description, list);
}

// Compares the arrangement before looking for the ID. An ID built from a position can pass to
// another monitor when screens move, so it is trusted only within an unchanged topology.
int resolve(const QVariantMap& snapshot, const QList<Output>& outputs)
{
    const QString id = text(snapshot, "id");
    if (id.isEmpty()) {
        return -1;
    }
    const QString current = topology(outputs);
    // Covers the whole desktop: moving another monitor or changing its native mode is enough to
    // fail.
    if (current != text(snapshot, "topology")) {
        qWarning() << "Local display topology/mode changed before launch:" << text(snapshot, "name") << "expected"
                   << text(snapshot, "topology") << "current" << current;
        return -1;
    }
    int found = -1;
    for (int i = 0; i < outputs.size(); i++) {
        if (outputs[i].id == id) {
            // A second output with the same fingerprint makes the answer ambiguous, so it counts
            // as not found.
            if (found >= 0) {
                return -1;
            }
            found = i;
        }
    }
    return found;
}

int resolve(const QVariantMap& snapshot)
{
    // Leaves early so that a snapshot without an ID neither pumps events nor lists displays.
    if (text(snapshot, "id").isEmpty()) {
        return -1;
    }
    // SDL updates its display list from its event queue.
    SDL_PumpEvents();
    // The position in outputs() serves as the SDL display index, since that list has one record
    // per SDL display in SDL's order.
    return resolve(snapshot, outputs());
}

// Compares fingerprints alone and leaves the topology out, unlike resolve(), so a changed mode or
// arrangement does not by itself make it false.
bool windowMatches(SDL_Window* window, const QVariantMap& snapshot)
{
    const QString id = text(snapshot, "id");
    if (window == nullptr || id.isEmpty()) {
        return false;
    }
    const QList<Output> list = outputs();
    const int index = SDL_GetWindowDisplayIndex(window);
    // The index is asked for after the list was built, so it can lie outside the list if the
    // displays changed in between; SDL returns a negative index on failure.
    if (index < 0 || index >= list.size() || list[index].id != id) {
        return false;
    }
    // The ID must be unique: with a twin of the same fingerprint it would be unclear which of the
    // two the snapshot meant.
    for (int i = 0; i < list.size(); i++) {
        if (i != index && list[i].id == id) {
            return false;
        }
    }
    return true;
}

} // namespace LocalDisplay
