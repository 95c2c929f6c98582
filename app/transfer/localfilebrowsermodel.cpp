/*
 * Lists one local folder as a flat model and moves between folders. Every move, whether from a
 * file path, the parent step or a click on a folder row, ends in setDirectory(), which alone
 * replaces the folder and its entries. It reads the new listing before the model reset, so a
 * refused path leaves the old rows in place.
 */
#include "localfilebrowsermodel.h"

#include <QDir>
#include <QFileInfo>

LocalFileBrowserModel::LocalFileBrowserModel(QObject* parent) : QAbstractListModel(parent)
{
    setDirectory(QDir::homePath());
}

void LocalFileBrowserModel::setDirectory(const QString& path)
{
    if (path.isEmpty()) {
        return;
    }
    const QFileInfo folder(path);
    if (!folder.isDir()) {
        emit errorOccurred(tr("Directory does not exist: %1").arg(path));
        return;
    }
    const QString absolute = QDir::cleanPath(folder.absoluteFilePath());
    const QFileInfoList infos =
        QDir(absolute).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Readable,
                                     QDir::Name | QDir::IgnoreCase | QDir::DirsFirst);
    QList<Entry> entries;
    entries.reserve(infos.size());
    for (const QFileInfo& info : infos) {
        entries.append({ info.fileName(), info.absoluteFilePath(), info.isDir() });
    }
    // Setting the current folder again re-reads its entries but does not emit directoryChanged.
    const bool moved = absolute != m_Directory;
    beginResetModel();
    m_Directory = absolute;
    m_Entries = entries;
    endResetModel();
    if (moved) {
        emit directoryChanged();
    }
}

void LocalFileBrowserModel::setDirectoryForFilePath(const QString& path)
{
    if (path.isEmpty()) {
        return;
    }
    const QFileInfo info(path);
    setDirectory(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
}

void LocalFileBrowserModel::goUp()
{
    if (m_Directory.isEmpty()) {
        return;
    }
    QDir parent(m_Directory);
    // cdUp() fails at the file system's root, and the listing then stays as it is.
    if (parent.cdUp()) {
        setDirectory(parent.absolutePath());
    }
}

void LocalFileBrowserModel::activate(int row)
{
    if (row < 0 || row >= m_Entries.size()) {
        return;
    }
    // The entry is copied because setDirectory() replaces m_Entries while still using the path
    // passed to it; a reference into the list could dangle.
    const Entry entry = m_Entries.at(row);
    if (entry.isDir) {
        setDirectory(entry.path);
    }
    else {
        emit fileSelected(entry.path);
    }
}

int LocalFileBrowserModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent, meaning a row, has no children.
    return parent.isValid() ? 0 : int(m_Entries.size());
}

QVariant LocalFileBrowserModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_Entries.size()) {
        return {};
    }
    const Entry& entry = m_Entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return entry.name;
    case PathRole:
        return entry.path;
    case IsDirRole:
        return entry.isDir;
    default:
        return {};
    }
}

QHash<int, QByteArray> LocalFileBrowserModel::roleNames() const
{
    return { { NameRole, "name" }, { PathRole, "path" }, { IsDirRole, "isDir" } };
}
