#pragma once

#include <QObject>
#include <QPointer>
#include <QRunnable>
#include <QString>

#include <functional>

// One reachability check of the power flows on the global thread pool: a TCP connection to the
// host's control port, given kConnectTimeoutMs to connect, then closed. The result goes back to
// the flow's thread as a queued call, and only while the flow's object still exists.
class ProbeTask : public QRunnable
{
public:
    static constexpr int kConnectTimeoutMs = 1500;

    // report runs on manager's thread with the outcome and the generation given here.
    using Report = std::function<void(bool online, quint64 generation)>;

    ProbeTask(QObject* manager, const QString& address, int port, quint64 generation, Report report);

    // Starts one task on the global pool, which deletes it after it ran.
    static void start(QObject* manager, const QString& address, int port, quint64 generation, Report report);

    void run() override;

private:
    QPointer<QObject> m_mgr;
    QString m_addr;
    int m_port;
    quint64 m_generation;
    Report m_report;
};
