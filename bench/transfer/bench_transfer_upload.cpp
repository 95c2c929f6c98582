// Uploads through the whole transfer queue (session protocol, 1 MiB chunks, fresh pinned TLS
// connection per chunk) to the simulated host on loopback:
//  - unlimited: MB/s and the client's CPU time per MB;
//  - at bandwidth limits: the rate reached against the limit (it must stay at or below it).
#include "transfertestsupport.h"

#include <QCoreApplication>

#include <ctime>

namespace {

double cpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void run(TransferHost& host, const QString& source, qint64 bytes, int limitKiB)
{
    TransferQueue queue;
    queue.target = host.target();
    queue.manager->setBandwidthKiB(limitKiB);
    const double cpu = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    queue.manager->enqueue(TransferHost::k_Uuid, { source }, "keep-both", false);
    const QString id = queue.last();
    if (!queue.waitForState(id, "done", 600000)) {
        printf("upload did not finish: %s\n", qPrintable(queue.job(id)->message));
        return;
    }
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    const double mb = double(bytes) / 1e6;
    const double used = cpuSeconds() - cpu;
    if (limitKiB == 0) {
        printf("unlimited: %.1f MB/s, client CPU %.2f ms per MB (%.0f MB in %.2f s)\n", mb / seconds,
               used * 1000 / mb, mb, seconds);
    }
    else {
        const double limit = double(limitKiB) * 1024 / 1e6;
        printf("limit %d KiB/s (%.2f MB/s): %.2f MB/s (%.0f %% of the limit), client CPU %.2f ms per MB\n", limitKiB,
               limit, mb / seconds, 100 * mb / seconds / limit, used * 1000 / mb);
    }
    fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qputenv("CORVANTIS_BINARY_DIR", CORVANTIS_BENCH_BINARY_DIR);
    PortableSettingsFixture settings;
    TransferHost host;
    if (!host.start()) {
        printf("test host did not start: %s\n", qPrintable(host.process().lastError()));
        return 1;
    }
    QTemporaryDir sources;
    const qint64 big = 128ll * 1024 * 1024;
    const qint64 small = 16ll * 1024 * 1024;
    const QString bigFile = sources.filePath("big.bin");
    const QString smallFile = sources.filePath("small.bin");
    if (!writeRandomFile(bigFile, big) || !writeRandomFile(smallFile, small)) {
        return 1;
    }
    run(host, bigFile, big, 0);
    run(host, smallFile, small, 0);
    run(host, smallFile, small, 4096);
    run(host, smallFile, small, 16384);
    return 0;
}
