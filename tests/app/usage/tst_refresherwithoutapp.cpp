// A refresh asked for from a worker thread while no application object exists (before start-up,
// after shutdown) is dropped with a warning: nothing could deliver it, and signing in needs the
// main thread's event loop. Runs without any application object, so it has its own main.
#include "usage/allowancerefresher.h"

#include <QMutex>
#include <QStringList>

#include <cstdio>
#include <thread>

namespace {

QMutex s_Lock;
QStringList s_Log;

void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    QMutexLocker locker(&s_Lock);
    s_Log.append(message);
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main()
{
    qInstallMessageHandler(capture);
    int failures = 0;
    {
        AllowanceRefresher refresher;
        std::thread worker([&refresher] { refresher.refreshForHost(QStringLiteral("6f1c2a90-3b7e-4d5a-9c1e-2a4b6d8f0e13"), true); });
        worker.join();

        QMutexLocker locker(&s_Lock);
        if (s_Log.filter(QStringLiteral("[Allowance] No QCoreApplication during refresh queue for host")).size() != 1 ||
            s_Log.filter(QStringLiteral("- dropped")).size() != 1) {
            std::fprintf(stderr, "FAIL: the dropped refresh was not reported\n");
            failures++;
        }
        if (!s_Log.filter(QStringLiteral("[Allowance] Refresh requested")).isEmpty() || refresher.pendingJobs() != 0) {
            std::fprintf(stderr, "FAIL: the refresh ran on the worker thread\n");
            failures++;
        }
    }
    std::fprintf(stderr, failures == 0 ? "PASS\n" : "FAILED\n");
    return failures == 0 ? 0 : 1;
}
