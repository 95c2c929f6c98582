#pragma once

// The in-application browser of the local file system that the upload dialog falls back to
// when the desktop's file chooser is not available: one folder at a time, folders first. QML
// type "LocalFileBrowserModel" of module "LocalFileBrowser" 1.0; each screen makes its own.

#include <QAbstractListModel>
#include <QList>
#include <QString>

class LocalFileBrowserModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString directory READ directory WRITE setDirectory NOTIFY directoryChanged)

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        PathRole,
        IsDirRole,
    };
    Q_ENUM(Role)

    struct Entry
    {
        QString name;
        QString path;
        bool isDir = false;
    };

    // Starts in the user's home folder.
    explicit LocalFileBrowserModel(QObject* parent = nullptr);

    QString directory() const { return m_Directory; }
    // Lists the folder; a path where no folder exists reports errorOccurred and keeps the listing.
    Q_INVOKABLE void setDirectory(const QString& path);
    // The folder itself, or the folder that holds the path (whether or not the file exists).
    Q_INVOKABLE void setDirectoryForFilePath(const QString& path);
    Q_INVOKABLE void goUp();
    // A folder row opens it, a file row emits fileSelected.
    Q_INVOKABLE void activate(int row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void directoryChanged();
    void fileSelected(const QString& path);
    void errorOccurred(const QString& message);

private:
    QString m_Directory;
    QList<Entry> m_Entries;
};
