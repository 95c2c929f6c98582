#pragma once

#include "nvcomputer.h"

#include <QObject>
#include <QString>
#include <QTimer>

class ComputerManager;

// Turns a host name, uuid or address typed on the command line into an online host record:
// wakes matching known hosts, adds the text as a manual address, polls and reports the first
// matching host that comes online under that name or at that address, a matching record online
// elsewhere or whose host answers under another identity once no other match can still come
// online, the refusal of the address, or a time-out.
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
    // The typed address answers under the id of another PC of the list: nothing was added.
    void errorRefused(QString reason);

private slots:
    void onComputerUpdated(NvComputer* computer);
    void onAddCompleted();
    void onAddRefused(const QString& address, const QString& reason);
    void onTimeout();

private:
    // The typed text names that address, with or without its port.
    bool isTyped(const NvAddress& address) const;
    // Reports the host sought once the records that match tell which it is; true when it did.
    // timedOut: the other records at a troubled match's address are no longer waited for.
    bool seek(bool timedOut = false);
    // Another record with a pinned certificate that holds the address the host last answered at
    // has not been polled yet.
    bool othersUnpolledAt(NvComputer* computer) const;
    void found(NvComputer* computer);

    ComputerManager* m_ComputerManager;
    QString m_ComputerName;
    QTimer* m_TimeoutTimer;
    // The address the typed text was added as.
    QString m_Added;
    // A record found only by the typed address while its host presents another identity waits
    // for the address to be added: another PC that took the address gets its own record, and
    // that one is the host sought.
    bool m_AddCompleted = false;
};
