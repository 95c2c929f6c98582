// The compositor's outputs over a private Wayland connection: wl_output for modes, geometry
// and scale, the xdg-output manager (when offered) for logical position, size, connector name
// and description.

#include "localdisplay.h"
#include "xdgoutputprotocol.h"

#include <QElapsedTimer>
#include <QPoint>

#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include <poll.h>

namespace LocalDisplay {

namespace {

// Each call to waylandOutputs opens its own connection, gathers what the compositor announces and
// turns it into Output values. Two bounded round trips drive it: during the first, registryGlobal
// binds the outputs and the manager; the second brings in the events of the objects bound or
// created since, so the monitors are read only after it. The listener callbacks run inside
// Connection::sync and write straight into the Monitor or Connection passed as their data pointer.
// Connection owns every proxy, so each early return cleans up through its destructor, and a failed
// round trip gives an empty list instead of a partial one.
constexpr int k_RoundTripBudgetMs = 1500;
constexpr size_t k_MaxMonitors = 128;
// Version 2 is the first with the scale event. wl_output's own name and description events start
// at version 4, so at this version the connector name has to come from xdg-output.
constexpr uint32_t k_OutputBindVersion = 2;
constexpr uint32_t k_ManagerMaxVersion = 3;

// Held by unique_ptr because the listeners keep its raw address: the vector may grow and move its
// pointers, but a Monitor stays where it is.
struct Monitor
{
    uint32_t global = 0;
    wl_output* output = nullptr;
    wl_proxy* xdg = nullptr;
    QString connector;
    QString description;
    QString model;
    QPoint origin;
    // Negative until a current mode arrives; waylandOutputs leaves out a monitor that still has no
    // usable size.
    QSize pixels { -1, -1 };
    // Stays negative without xdg-output, which makes waylandOutputs derive the size from pixels
    // and scale.
    QSize logical { -1, -1 };
    int transform = 0;
    int scale = 1;
    int refresh = 0;
    bool removed = false;
};

struct Connection
{
    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    wl_proxy* manager = nullptr;
    uint32_t managerVersion = 0;
    std::vector<std::unique_ptr<Monitor>> monitors;

    ~Connection();
    bool sync();
};

void outputGeometry(void* data, wl_output*, int32_t x, int32_t y, int32_t, int32_t, int32_t,
                    const char*, const char* model, int32_t transform)
{
    auto* monitor = static_cast<Monitor*>(data);
    monitor->origin = QPoint(x, y);
    monitor->model = QString::fromUtf8(model != nullptr ? model : "");
    monitor->transform = transform;
}

void outputMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t refresh)
{
    if ((flags & WL_OUTPUT_MODE_CURRENT) == 0) {
        return;
    }
    auto* monitor = static_cast<Monitor*>(data);
    monitor->pixels = QSize(width, height);
    // The protocol gives millihertz: 59940 becomes 59.94 and rounds to 60.
    monitor->refresh = int(std::lround(refresh / 1000.0));
}

// Needs no work, since the end of the round trip marks the data complete. The slot still has to be
// filled: libwayland aborts on an event whose handler is null.
void outputDone(void*, wl_output*)
{
}

void outputScale(void* data, wl_output*, int32_t factor)
{
    // The scale is a divisor later on, so it must never be zero or negative.
    static_cast<Monitor*>(data)->scale = factor > 0 ? factor : 1;
}

void outputName(void*, wl_output*, const char*)
{
}

void outputDescription(void*, wl_output*, const char*)
{
}

// Handlers are matched to events by position, so the order must stay that of the protocol.
const wl_output_listener monitorListener = {
    outputGeometry, outputMode, outputDone, outputScale, outputName, outputDescription,
};

void xdgLogicalPosition(void* data, wl_proxy*, int32_t x, int32_t y)
{
    // Replaces the position from outputGeometry: the xdg-output is requested after the output is
    // bound, so its first events follow the output's.
    static_cast<Monitor*>(data)->origin = QPoint(x, y);
}

void xdgLogicalSize(void* data, wl_proxy*, int32_t width, int32_t height)
{
    static_cast<Monitor*>(data)->logical = QSize(width, height);
}

void xdgDone(void*, wl_proxy*)
{
}

void xdgName(void* data, wl_proxy*, const char* name)
{
    static_cast<Monitor*>(data)->connector = QString::fromUtf8(name != nullptr ? name : "");
}

void xdgDescription(void* data, wl_proxy*, const char* description)
{
    static_cast<Monitor*>(data)->description = QString::fromUtf8(description != nullptr ? description : "");
}

const XdgOutputListener xdgListener = {
    xdgLogicalPosition, xdgLogicalSize, xdgDone, xdgName, xdgDescription,
};

void registryGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    auto* connection = static_cast<Connection*>(data);
    if (std::strcmp(interface, wl_output_interface.name) == 0) {
        if (version < k_OutputBindVersion || connection->monitors.size() >= k_MaxMonitors) {
            return;
        }
        auto monitor = std::make_unique<Monitor>();
        monitor->global = name;
        monitor->output = static_cast<wl_output*>(
            wl_registry_bind(registry, name, &wl_output_interface, k_OutputBindVersion));
        if (monitor->output == nullptr) {
            return;
        }
        wl_output_add_listener(monitor->output, &monitorListener, monitor.get());
        connection->monitors.push_back(std::move(monitor));
    }
    else if (std::strcmp(interface, managerInterface.name) == 0 && connection->manager == nullptr) {
        // Binding above the advertised version is a protocol error, and above 3 the interface
        // tables have no description: an offer of 2 binds 2, an offer of 5 binds 3.
        const uint32_t bound = std::min(version, k_ManagerMaxVersion);
        connection->manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &managerInterface, bound));
        if (connection->manager != nullptr) {
            connection->managerVersion = bound;
        }
    }
}

void registryGlobalRemove(void* data, wl_registry*, uint32_t name)
{
    for (auto& monitor : static_cast<Connection*>(data)->monitors) {
        if (monitor->global == name) {
            // Only flagged, not erased: the proxies still point at this Monitor, and the
            // destructor has yet to destroy them.
            monitor->removed = true;
        }
    }
}

const wl_registry_listener registryListener = { registryGlobal, registryGlobalRemove };

void syncDone(void* data, wl_callback*, uint32_t)
{
    *static_cast<bool*>(data) = true;
}

const wl_callback_listener syncListener = { syncDone };

Connection::~Connection()
{
    // Proxies go before the display they belong to, and the Monitors last, once no listener can
    // refer to them.
    for (auto& monitor : monitors) {
        if (monitor->xdg != nullptr) {
            wl_proxy_marshal_flags(monitor->xdg, XOR_DESTROY, nullptr, wl_proxy_get_version(monitor->xdg),
                                   WL_MARSHAL_FLAG_DESTROY);
        }
        if (monitor->output != nullptr) {
            wl_output_destroy(monitor->output);
        }
    }
    if (manager != nullptr) {
        wl_proxy_marshal_flags(manager, XOMR_DESTROY, nullptr, wl_proxy_get_version(manager),
                               WL_MARSHAL_FLAG_DESTROY);
    }
    if (registry != nullptr) {
        wl_registry_destroy(registry);
    }
    if (display != nullptr) {
        wl_display_disconnect(display);
    }
    monitors.clear();
}

// One round trip within the budget, never blocking past it: a compositor that stops answering
// must not hang the caller.
bool Connection::sync()
{
    QElapsedTimer clock;
    clock.start();

    // The compositor handles requests in order, so this callback fires only after the events
    // answering earlier requests.
    wl_callback* callback = wl_display_sync(display);
    if (callback == nullptr) {
        return false;
    }
    bool done = false;
    wl_callback_add_listener(callback, &syncListener, &done);

    const int fd = wl_display_get_fd(display);
    while (!done) {
        if (clock.elapsed() >= k_RoundTripBudgetMs) {
            break;
        }
        if (wl_display_dispatch_pending(display) < 0) {
            break;
        }
        if (done) {
            break;
        }
        // Non-zero means events are already queued; they must be dispatched before the socket may
        // be read. From a zero result on, each path has to end in either a read or a cancel.
        if (wl_display_prepare_read(display) != 0) {
            continue;
        }
        bool waitForOutput = false;
        if (wl_display_flush(display) < 0) {
            if (errno != EAGAIN) {
                wl_display_cancel_read(display);
                break;
            }
            // The socket's send buffer is full: also wake when it is writable, so the next pass
            // can flush the rest.
            waitForOutput = true;
        }
        pollfd descriptor {};
        descriptor.fd = fd;
        descriptor.events = short(POLLIN | (waitForOutput ? POLLOUT : 0));
        // With 1200 ms gone, 300 remain. The clamp matters because a negative timeout would make
        // poll wait forever.
        const int remaining = int(std::max<qint64>(0, k_RoundTripBudgetMs - clock.elapsed()));
        const int polled = poll(&descriptor, 1, remaining);
        if (polled > 0 && (descriptor.revents & POLLIN) != 0) {
            // Only queues the events; the next pass dispatches them. A failed read also ends the
            // prepared read, so no cancel is needed.
            if (wl_display_read_events(display) < 0) {
                break;
            }
            continue;
        }
        // Saved first, as the cancel may overwrite errno.
        const int pollError = errno;
        wl_display_cancel_read(display);
        if (polled == 0) {
            break;
        }
        if (polled < 0) {
            if (pollError == EINTR) {
                continue;
            }
            break;
        }
        if ((descriptor.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
            break;
        }
    }

    // Needed on failure too: the listener points at the local flag, which a late event would
    // otherwise write to after return.
    wl_callback_destroy(callback);
    return done;
}

bool isOddTransform(int transform)
{
    // 90 and 270 degrees, flipped or not.
    return (transform & 1) != 0;
}

} // namespace

QList<Output> waylandOutputs()
{
    // A socket handed down by a parent belongs to that connection; never take it over.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) {
        return {};
    }

    Connection connection;
    connection.display = wl_display_connect(nullptr);
    if (connection.display == nullptr) {
        return {};
    }
    connection.registry = wl_display_get_registry(connection.display);
    if (connection.registry == nullptr) {
        return {};
    }
    wl_registry_add_listener(connection.registry, &registryListener, &connection);
    if (!connection.sync()) {
        return {};
    }

    // Done after the whole registry is known, because an output may be announced before the
    // manager.
    if (connection.manager != nullptr) {
        for (auto& monitor : connection.monitors) {
            monitor->xdg = wl_proxy_marshal_flags(connection.manager, XOMR_GET_XDG_OUTPUT, &outputInterface,
                                                  connection.managerVersion, 0, nullptr, monitor->output);
            if (monitor->xdg == nullptr) {
                return {};
            }
            wl_proxy_add_listener(monitor->xdg, reinterpret_cast<void (**)(void)>(const_cast<XdgOutputListener*>(&xdgListener)),
                                  monitor.get());
        }
    }
    if (!connection.sync()) {
        return {};
    }

    QList<Output> list;
    for (const auto& monitor : connection.monitors) {
        if (monitor->removed || monitor->pixels.width() < 1 || monitor->pixels.height() < 1) {
            continue;
        }
        QSize pixels = monitor->pixels;
        if (isOddTransform(monitor->transform)) {
            // The mode is given unrotated: 3840x2160 turned by 90 degrees is 2160x3840.
            pixels.transpose();
        }
        QSize logical = monitor->logical;
        if (logical.width() < 1 || logical.height() < 1) {
            // For example, 2160x3840 at scale 2 gives 1080x1920.
            logical = QSize(int(std::lround(pixels.width() / double(monitor->scale))),
                            int(std::lround(pixels.height() / double(monitor->scale))));
        }

        Output output;
        output.backend = QStringLiteral("wayland");
        output.name = !monitor->description.isEmpty() ? monitor->description : monitor->model;
        output.nativeId = !monitor->connector.isEmpty() ? monitor->connector
                                                        : QStringLiteral("wl-output-%1").arg(monitor->global);
        output.bounds = QRect(monitor->origin, logical);
        output.pixels = pixels;
        output.safeArea = pixels;
        output.refresh = monitor->refresh;
        list.append(output);
    }
    return list;
}

} // namespace LocalDisplay
