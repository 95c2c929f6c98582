#pragma once

#include "nvcomputer.h"

#include <QObject>
#include <QString>
#include <QTimer>

class ComputerManager;

// Turns a host name, uuid or address typed on the command line into an online host record:
// wakes matching known hosts, adds the text as a manual address, polls and reports the first
// matching host that comes online, or a time-out.
class ComputerSeeker : public QObject
{
    Q_OBJECT

public:
    ComputerSeeker(ComputerManager* manager, QString computerName, QObject* parent = nullptr);

    void start(int timeoutMs);

    bool matchComputer(NvComputer* computer) const;
    // By its name or unique id, not only by an address.
    bool namesComputer(NvComputer* computer) const;

signals:
    void computerFound(NvComputer* computer);
    void errorTimeout();

private slots:
    void onComputerUpdated(NvComputer* computer);
    void onAddCompleted();
    void onTimeout();

private:
    ComputerManager* m_ComputerManager;
    QString m_ComputerName;
    QTimer* m_TimeoutTimer;
    // A record found only by the typed address while its host presents another identity waits
    // for the address to be added: another PC that took the address gets its own record, and
    // that one is the host sought.
    bool m_AddCompleted = false;
};
