#pragma once

#include "gui/computermodel.h"

#include <QConcatenateTablesProxyModel>
#include <QPointer>

// The classic host grid: a fixed "Web Games" cell before the hosts of a ComputerModel, with the
// host roles plus "webGames". Grid rows are the host rows shifted by one.
class HostGridModel : public QConcatenateTablesProxyModel
{
    Q_OBJECT
    Q_PROPERTY(ComputerModel* hosts READ hosts WRITE setHosts NOTIFY hostsChanged)

public:
    enum Roles
    {
        // Past every role of ComputerModel.
        WebGamesRole = Qt::UserRole + 64,
    };

    explicit HostGridModel(QObject* parent = nullptr);

    ComputerModel* hosts() const { return m_Hosts; }
    void setHosts(ComputerModel* hosts);

    QHash<int, QByteArray> roleNames() const override;

signals:
    void hostsChanged();

private:
    QAbstractItemModel* m_WebGames;
    QPointer<ComputerModel> m_Hosts;
};
