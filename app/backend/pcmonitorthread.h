#pragma once

#include "nvcomputer.h"

#include <QList>
#include <QThread>

#include <memory>

// Polls one host: its serverinfo every few seconds, its app list on the first successful poll
// and every tenth one, and tells the host list manager about every change.
class PcMonitorThread : public QThread
{
    Q_OBJECT

public:
    // The thread shares ownership of the record, so a host deleted while a poll is in flight
    // stays valid until the thread has ended.
    explicit PcMonitorThread(std::shared_ptr<NvComputer> computer);

    static constexpr int kPauseStepMs = 100;
    static constexpr int kDefaultPauseSteps = 30;
    static constexpr int kPollsBetweenAppListFetches = 10;

    // Tests shorten the pause between polls; the step stays 100 ms so stopping stays quick.
    static void setPauseSteps(int steps);

signals:
    void computerStateChanged(NvComputer* computer);
    // The host answered with another unique id over TLS with the record's pinned certificate:
    // the same host under its new id (reinstalled, or paired again before the record knew it),
    // at that address. Said once per id: the manager tells the user when it cannot take it.
    void hostIdentityMoved(NvComputer* computer, QString newUuid, NvAddress reachedAt);

private:
    void run() override;
    void pollOnce(int& pollsSinceLastAppListFetch);
    bool tryPollComputer(const NvAddress& address, bool& changed);
    // The unique id the host at http's address proves with the pinned certificate; empty when
    // it cannot.
    static QString pinnedUuid(NvHTTP& http);
    // True when the record's mark changed.
    bool setIdentityChanged(bool identityChanged);
    bool updateAppList(bool& changed);

    std::shared_ptr<NvComputer> m_Computer;
    // Said once per change, not at every poll.
    bool m_IdentityChangeLogged = false;
    bool m_AnotherPcLogged = false;
    QString m_ReportedUuid;
};

// The polling threads of one host: at most one active, plus stopped ones still finishing.
class ComputerPollingEntry
{
public:
    ComputerPollingEntry() = default;
    virtual ~ComputerPollingEntry();

    ComputerPollingEntry(const ComputerPollingEntry&) = delete;
    ComputerPollingEntry& operator=(const ComputerPollingEntry&) = delete;

    bool isActive() const;
    void setActiveThread(QThread* thread);
    // Asks the active thread to end without waiting for it.
    void interrupt();
    void cleanInactiveList();
    // Threads of this entry that have not finished yet.
    int runningThreadCount() const;

private:
    QThread* m_ActiveThread = nullptr;
    QList<QThread*> m_InactiveList;
};
