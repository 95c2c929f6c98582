/*
 * Asks the desktop portal over the session D-Bus for files or folders, and turns dropped-file keys
 * into paths. A dialog takes two steps: the OpenFile call returns a request handle, and the user's
 * choice comes later as a Response signal on that object. One request is current at a time;
 * m_RequestPath names the dialog being listened to, and m_Generation lets late replies see that
 * they were superseded. Starting a dialog or a drop lookup first cancels whatever was in hand, and
 * results leave through signals.
 */
#include "portalfilechooser.h"

#include "service/corvantisapihelpers.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>
#include <QUuid>
#include <QWindow>

namespace {

const QString k_Desktop = QStringLiteral("org.freedesktop.portal.Desktop");
const QString k_DesktopPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString k_FileChooser = QStringLiteral("org.freedesktop.portal.FileChooser");
const QString k_Request = QStringLiteral("org.freedesktop.portal.Request");
const QString k_Documents = QStringLiteral("org.freedesktop.portal.Documents");
const QString k_DocumentsPath = QStringLiteral("/org/freedesktop/portal/documents");
const QString k_FileTransfer = QStringLiteral("org.freedesktop.portal.FileTransfer");
const QString k_RequestPrefix = QStringLiteral("/org/freedesktop/portal/desktop/request/");
constexpr int k_OpenTimeoutMs = 10000;
constexpr int k_MaxFiles = 4096;
constexpr int k_MaxKeyLength = 4096;

// Flattens a portal value to strings whatever form it arrives in: a raw D-Bus argument, a string
// list, a variant list or a single value, which becomes a list of one. An absent value gives an
// empty list, which chosenPaths() relies on for its fallback.
QStringList extractStringList(const QVariant& value)
{
    if (!value.isValid() || value.isNull()) {
        return {};
    }
    if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
        QStringList list;
        const QDBusArgument argument = value.value<QDBusArgument>();
        if (argument.currentType() == QDBusArgument::ArrayType) {
            // Elements are read as variants; reading any other element type as one crashes
            // inside the D-Bus library, and no portal sends such a list.
            if (argument.currentSignature() != QLatin1String("av")) {
                return {};
            }
            argument.beginArray();
            while (!argument.atEnd()) {
                QVariant element;
                argument >> element;
                list << element.toString();
            }
            argument.endArray();
            return list;
        }
        return { value.toString() };
    }
    if (value.canConvert<QStringList>()) {
        return value.toStringList();
    }
    if (value.canConvert<QVariantList>()) {
        QStringList list;
        for (const QVariant& element : value.toList()) {
            list << element.toString();
        }
        return list;
    }
    return { value.toString() };
}

} // namespace

PortalFileChooser::PortalFileChooser(QObject* parent) : QObject(parent)
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // This is tested once, at construction, and covers the session bus alone; a missing portal
    // shows up later as an error reply to the call.
    m_Available = bus.isConnected() && bus.interface() != nullptr;
}

PortalFileChooser::~PortalFileChooser()
{
    // Closes a dialog still on screen, which would otherwise outlive the object that waits for its
    // answer.
    cancel();
}

void PortalFileChooser::openFile(const QString& title, const QString& initialPath, QObject* parentWindow)
{
    open(title, initialPath, parentWindow, false, false, false);
}

void PortalFileChooser::openFiles(const QString& title, const QString& initialPath, QObject* parentWindow)
{
    open(title, initialPath, parentWindow, true, false, false);
}

void PortalFileChooser::openDirectory(const QString& title, const QString& initialPath, QObject* parentWindow)
{
    open(title, initialPath, parentWindow, false, true, false);
}

void PortalFileChooser::openWritableDirectory(const QString& title, const QString& initialPath, QObject* parentWindow)
{
    // Differs from openDirectory() only in the writable option sent to the portal.
    open(title, initialPath, parentWindow, false, true, true);
}

QString PortalFileChooser::parentWindowId(QWindow* window)
{
    // Only an existing native window has an id; asking winId() would create one.
    if (window == nullptr || window->handle() == nullptr) {
        return {};
    }
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // The portal takes the X11 window id in hexadecimal without a 0x prefix: window 0x2a00007
        // becomes "x11:2a00007".
        return QStringLiteral("x11:") + QString::number(quintptr(window->winId()), 16);
    }
    // Qt 6.4 exports no Wayland surface handle for the portal; the dialog then has no parent.
    return {};
}

void PortalFileChooser::open(const QString& title, const QString& initialPath, QObject* parentWindow, bool multiple,
                             bool directory, bool writable)
{
    if (!m_Available) {
        emit errorOccurred(tr("File picker is not available."));
        return;
    }
    // cancel() raises the generation, so the number must be read after it; read before, this
    // request would look superseded from the start.
    cancel();
    const quint64 generation = m_Generation;

    QPointer<QWindow> window;
    if (parentWindow != nullptr) {
        window = qobject_cast<QWindow*>(parentWindow);
        if (window.isNull()) {
            emit errorOccurred(tr("File picker failed: the parent window is unavailable."));
            return;
        }
        m_ParentDestroyed = connect(window, &QObject::destroyed, this, &PortalFileChooser::cancel);
        // cancel() emits nothing itself, so hiding the parent reports the cancellation here.
        m_ParentHidden = connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
            if (!visible) {
                cancel();
                emit canceled();
            }
        });
    }
    const QString parentId = parentWindowId(window);
    // Stops when the request was superseded or the parent vanished while its id was being fetched.
    if (generation != m_Generation || (parentWindow != nullptr && window.isNull())) {
        return;
    }

    QDBusConnection bus = QDBusConnection::sessionBus();
    // The request's object path is worked out in advance from the bus name and the token: sender
    // ":1.42" becomes "1_42", giving ".../request/1_42/corvantis_" and 32 hex digits. Id128 leaves
    // out the dashes, which an object path may not contain.
    const QString token = QStringLiteral("corvantis_") + QUuid::createUuid().toString(QUuid::Id128);
    QString sender = bus.baseService();
    if (sender.startsWith(QLatin1Char(':'))) {
        sender.remove(0, 1);
    }
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    m_RequestPath = k_RequestPrefix + sender + QLatin1Char('/') + token;

    QVariantMap options {
        { QStringLiteral("handle_token"), token },
        { QStringLiteral("modal"), true },
        { QStringLiteral("multiple"), multiple },
        { QStringLiteral("directory"), directory },
        { QStringLiteral("writable"), writable },
    };
    if (!initialPath.isEmpty()) {
        const QFileInfo info(initialPath);
        // A file path, or one that does not exist, falls back to its parent folder; when that is
        // no folder either, the option is left out and the portal picks the starting place.
        const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
        if (QFileInfo(folder).isDir()) {
            // The portal expects the folder as a byte string with a closing null, not as text, so
            // the null is added explicitly.
            options.insert(QStringLiteral("current_folder"), QFile::encodeName(folder) + QByteArray(1, '\0'));
        }
    }

    // Listening starts before the call is sent, so a quick Response cannot be missed. On failure
    // the path is cleared by hand, since no request exists yet that cancel() would have to close.
    if (!subscribe(m_RequestPath)) {
        m_RequestPath.clear();
        dropParentConnections();
        emit errorOccurred(tr("File picker failed: unable to listen for portal response."));
        return;
    }

    QDBusMessage call = QDBusMessage::createMethodCall(k_Desktop, k_DesktopPath, k_FileChooser, QStringLiteral("OpenFile"));
    call << parentId << title << options;
    // The time limit covers only the reply that carries the request handle; the user may keep the
    // dialog open for longer.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, k_OpenTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, generation](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *done;
        if (generation != m_Generation) {
            // A superseded request must not leave its dialog on screen.
            if (!reply.isError()) {
                closeRequest(reply.value().path());
            }
            return;
        }
        if (reply.isError()) {
            // State is cleared before the signal goes out, so a slot that opens a new dialog at
            // once does not have it cancelled here.
            cancel();
            emit errorOccurred(tr("File picker failed: %1").arg(CorvantisApiHelpers::shownMessage(reply.error().message())));
            return;
        }
        // The Response is awaited only on the predicted path; with any other handle the user's
        // choice would never arrive, so the request is ended as an error.
        if (reply.value().path() != m_RequestPath) {
            cancel();
            emit errorOccurred(tr("File picker failed: invalid portal response."));
        }
    });
}

void PortalFileChooser::handlePortalResponse(uint response, const QVariantMap& results, const QDBusMessage& message)
{
    // Drops a signal that arrives after the request has ended or that belongs to another request's
    // path.
    if (m_RequestPath.isEmpty() || message.path() != m_RequestPath) {
        return;
    }
    // Raising the generation makes a reply to OpenFile that is still pending count as stale. The
    // request is not closed here because its Response already ends it. All state is reset before
    // any signal, so a slot may start a new request.
    m_Generation++;
    dropParentConnections();
    unsubscribe(m_RequestPath);
    m_RequestPath.clear();

    // Both codes mean that the dialog ended without a choice, and they are reported as a
    // cancellation rather than an error.
    if (response == 1 || response == 2) {
        emit canceled();
        return;
    }
    if (response != 0) {
        emit errorOccurred(tr("The desktop file picker could not complete the request."));
        return;
    }
    QString error;
    const QStringList paths = chosenPaths(results, &error);
    if (!error.isEmpty()) {
        emit errorOccurred(error);
    }
    else if (paths.size() == 1) {
        emit fileSelected(paths.first());
    }
    else {
        emit filesSelected(paths);
    }
}

// Reads "uris" and turns to "uri" only when that gives nothing. The result is all or nothing: with
// an error set the list is empty, and an empty choice is itself an error.
QStringList PortalFileChooser::chosenPaths(const QVariantMap& results, QString* error)
{
    QStringList uris = extractStringList(results.value(QStringLiteral("uris")));
    if (uris.isEmpty()) {
        uris = extractStringList(results.value(QStringLiteral("uri")));
    }
    if (uris.size() > k_MaxFiles) {
        *error = tr("The desktop file picker returned too many files.");
        return {};
    }
    const QStringList paths = localPaths(uris, error);
    if (error->isEmpty() && paths.isEmpty()) {
        *error = tr("File picker failed: no file selected.");
    }
    return error->isEmpty() ? paths : QStringList();
}

// One unsuitable address rejects the whole selection, so the caller does not get part of what the
// user chose.
QStringList PortalFileChooser::localPaths(const QStringList& uris, QString* error)
{
    QStringList paths;
    for (const QString& uri : uris) {
        QUrl url(uri, QUrl::StrictMode);
        const QString host = url.host();
        const bool localHost = host.isEmpty() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
        if (!url.isValid() || !url.isLocalFile() || url.hasQuery() || url.hasFragment() || !localHost) {
            *error = tr("The desktop file picker returned a non-local file. Choose a local file or a mounted folder.");
            return {};
        }
        url.setHost(QString());
        const QString path = url.toLocalFile();
        // An encoded null (%00) decodes to a real one, and system calls would cut the path off
        // there.
        if (path.isEmpty() || path.contains(QChar(0)) || !QDir::isAbsolutePath(path)) {
            *error = tr("The desktop file picker returned an invalid local path.");
            return {};
        }
        paths << path;
    }
    return paths;
}

// Ends the current request without emitting anything, and does little more than raise the
// generation when there is none. It unsubscribes before closing so that no Response to the closed
// dialog is handled, and clears the path last because both calls need it.
void PortalFileChooser::cancel()
{
    m_Generation++;
    dropParentConnections();
    if (!m_RequestPath.isEmpty()) {
        unsubscribe(m_RequestPath);
        closeRequest(m_RequestPath);
        m_RequestPath.clear();
    }
}

void PortalFileChooser::retrieveFiles(const QString& key)
{
    cancel();
    const quint64 generation = m_Generation;
    QString token = key;
    // Trailing nulls are stripped before the checks, so "abc" followed by two nulls passes as
    // "abc", while a null inside the key is refused. The length limit applies to what is left.
    while (token.endsWith(QChar(0))) {
        token.chop(1);
    }
    if (token.isEmpty() || token.size() > k_MaxKeyLength || token.contains(QChar(0))) {
        emit errorOccurred(tr("Invalid dropped-file portal token."));
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(k_Documents, k_DocumentsPath, k_FileTransfer, QStringLiteral("RetrieveFiles"));
    call << token << QVariantMap();
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, generation](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        // A lookup has no request object to close, so the generation alone tells that a newer
        // request or a cancel() has replaced it.
        if (generation != m_Generation) {
            return;
        }
        const QDBusPendingReply<QStringList> reply = *done;
        if (reply.isError()) {
            emit errorOccurred(
                tr("Cannot access dropped files: %1").arg(CorvantisApiHelpers::shownMessage(reply.error().message())));
            return;
        }
        const QStringList paths = reply.value();
        if (paths.isEmpty() || paths.size() > k_MaxFiles) {
            emit errorOccurred(tr("Invalid dropped-file list."));
            return;
        }
        // The paths are all checked before anything is emitted; one relative path refuses the
        // whole list. A single dropped file also arrives as filesSelected, unlike a single choice
        // in the dialog.
        for (const QString& path : paths) {
            if (!QDir::isAbsolutePath(path)) {
                emit errorOccurred(tr("Portal returned a non-local file path."));
                return;
            }
        }
        emit filesSelected(paths);
    });
}

// Resetting the handles leaves a repeated call nothing to disconnect, so each way of ending a
// request may call this.
void PortalFileChooser::dropParentConnections()
{
    disconnect(m_ParentDestroyed);
    disconnect(m_ParentHidden);
    m_ParentDestroyed = {};
    m_ParentHidden = {};
}

bool PortalFileChooser::subscribe(const QString& path)
{
    // The slot is matched by its text signature, so its name and parameter types must stay in step
    // with the declaration. The trailing QDBusMessage gives the handler the object path it
    // compares.
    return QDBusConnection::sessionBus().connect(
        k_Desktop, path, k_Request, QStringLiteral("Response"), this,
        SLOT(handlePortalResponse(uint, QVariantMap, QDBusMessage)));
}

void PortalFileChooser::unsubscribe(const QString& path)
{
    // The arguments must equal those in subscribe(), or the match is not found and the
    // subscription stays.
    QDBusConnection::sessionBus().disconnect(k_Desktop, path, k_Request, QStringLiteral("Response"), this,
                                             SLOT(handlePortalResponse(uint, QVariantMap, QDBusMessage)));
}

// Asks the portal to take down the dialog behind this request path. It is also used for a handle
// that arrives after its request was superseded, so it takes the path as an argument instead of
// reading m_RequestPath.
void PortalFileChooser::closeRequest(const QString& path)
{
    const QDBusMessage close = QDBusMessage::createMethodCall(k_Desktop, path, k_Request, QStringLiteral("Close"));
    // Fire and forget: the answer changes nothing here.
    QDBusConnection::sessionBus().asyncCall(close);
}
