#include "gui/hostgridmodel.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QEvent>

namespace {

// The one row of the "Web Games" cell. Every host role answers, so that the grid's bindings
// to them never see an undefined value.
class WebGamesEntry : public QAbstractListModel
{
public:
    explicit WebGamesEntry(QObject* parent) : QAbstractListModel(parent)
    {
        // A language switch reaches the application object only; the cell's name follows it.
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
            emit dataChanged(index(0), index(0), { ComputerModel::NameRole });
        }
        return false;
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 1; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() != 0) {
            return QVariant();
        }
        switch (role) {
        case HostGridModel::WebGamesRole:
            return true;
        case ComputerModel::NameRole:
            return HostGridModel::tr("Web Games");
        case ComputerModel::DetailsRole:
        case ComputerModel::UuidRole:
            return QString();
        case ComputerModel::OnlineRole:
        case ComputerModel::PairedRole:
        case ComputerModel::BusyRole:
        case ComputerModel::WakeableRole:
        case ComputerModel::StatusUnknownRole:
        case ComputerModel::ServerSupportedRole:
            return false;
        default:
            return QVariant();
        }
    }
};

} // namespace

HostGridModel::HostGridModel(QObject* parent)
    : QConcatenateTablesProxyModel(parent), m_WebGames(new WebGamesEntry(this))
{
    addSourceModel(m_WebGames);
}

void HostGridModel::setHosts(ComputerModel* hosts)
{
    if (hosts == m_Hosts) {
        return;
    }
    if (m_Hosts) {
        removeSourceModel(m_Hosts);
    }
    m_Hosts = hosts;
    if (hosts) {
        addSourceModel(hosts);
    }
    emit hostsChanged();
}

QHash<int, QByteArray> HostGridModel::roleNames() const
{
    // The host roles are fixed, so a view that asks before the hosts are set sees them too.
    static const QHash<int, QByteArray> names = [] {
        QHash<int, QByteArray> table = ComputerModel().roleNames();
        table.insert(WebGamesRole, "webGames");
        return table;
    }();
    return names;
}
