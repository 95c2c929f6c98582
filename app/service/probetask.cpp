/*
 * Tries one TCP connection to the host on a pool thread and queues the outcome to the manager's
 * thread. The generation given to start travels through the task unchanged and comes back with the
 * result, so the receiver can tell an answer to its current flow from one to an earlier flow.
 */
#include "service/probetask.h"

#include <QTcpSocket>
#include <QThreadPool>

ProbeTask::ProbeTask(QObject* manager, const QString& address, int port, quint64 generation, Report report)
    : m_mgr(manager),
      m_addr(address),
      m_port(port),
      m_generation(generation),
      m_report(std::move(report))
{
    setAutoDelete(true);
}

void ProbeTask::start(QObject* manager, const QString& address, int port, quint64 generation, Report report)
{
    QThreadPool::globalInstance()->start(new ProbeTask(manager, address, port, generation, std::move(report)));
}

void ProbeTask::run()
{
    bool online = false;
    {
        // The block ends the socket's life on the pool thread, before the outcome is queued.
        QTcpSocket socket;
        socket.connectToHost(m_addr, static_cast<quint16>(m_port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
        online = socket.waitForConnected(kConnectTimeoutMs);
        socket.abort();
    }

    QObject* manager = m_mgr.data();
    if (manager == nullptr) {
        return;
    }
    // Queued on the manager: dropped by Qt when the manager goes away before it runs.
    Report report = m_report;
    const quint64 generation = m_generation;
    QMetaObject::invokeMethod(manager, [report, online, generation] { report(online, generation); }, Qt::QueuedConnection);
}
