#pragma once

// The desktop's own file dialog through the XDG desktop portal's FileChooser on the session
// bus (one file, several, a folder, a writable destination folder), and the files a sandboxed
// application drops on the window, which arrive as a portal file-transfer key. Reports only
// absolute local paths. QML type "PortalFileChooser" of module "PortalFileChooser" 1.0; an
// instance handles one request at a time: a new request, cancel(), a hidden or destroyed parent
// window or the instance's destruction ends the one before. Main thread only.

#include <QDBusMessage>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QWindow;

class PortalFileChooser : public QObject
{
    Q_OBJECT
    // The session bus was usable when the instance was made; a missing portal shows as a call error.
    Q_PROPERTY(bool available READ available CONSTANT)

public:
    explicit PortalFileChooser(QObject* parent = nullptr);
    ~PortalFileChooser() override;

    bool available() const { return m_Available; }

    // parentWindow: the window the dialog belongs to (a QWindow), or null.
    Q_INVOKABLE void openFile(const QString& title, const QString& initialPath, QObject* parentWindow);
    Q_INVOKABLE void openFiles(const QString& title, const QString& initialPath, QObject* parentWindow);
    Q_INVOKABLE void openDirectory(const QString& title, const QString& initialPath, QObject* parentWindow);
    Q_INVOKABLE void openWritableDirectory(const QString& title, const QString& initialPath, QObject* parentWindow);
    // Resolves the portal file-transfer key of a drop into paths (always filesSelected).
    Q_INVOKABLE void retrieveFiles(const QString& key);
    // Ends the open request without a signal.
    Q_INVOKABLE void cancel();

    // The portal's parent-window argument for a window: "x11:<hex id>" under xcb, else empty.
    static QString parentWindowId(QWindow* window);

    // The absolute local paths of a successful response's results ("uris", else "uri"); empty,
    // with the reason in error, when there is none or any is refused.
    static QStringList chosenPaths(const QVariantMap& results, QString* error);

public slots:
    void handlePortalResponse(uint response, const QVariantMap& results, const QDBusMessage& message);

signals:
    void fileSelected(const QString& path);
    void filesSelected(const QStringList& paths);
    void canceled();
    void errorOccurred(const QString& message);

private:
    void open(const QString& title, const QString& initialPath, QObject* parentWindow, bool multiple,
              bool directory, bool writable);
    void dropParentConnections();
    bool subscribe(const QString& path);
    void unsubscribe(const QString& path);
    void closeRequest(const QString& path);
    // The chosen URIs as local paths; an error text instead when any is refused.
    static QStringList localPaths(const QStringList& uris, QString* error);

    bool m_Available = false;
    QString m_RequestPath;
    quint64 m_Generation = 0;
    QMetaObject::Connection m_ParentDestroyed;
    QMetaObject::Connection m_ParentHidden;
};
