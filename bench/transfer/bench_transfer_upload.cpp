// Uploads through the whole transfer queue (session protocol, 1 MiB chunks, fresh pinned TLS
// connection per chunk) to the simulated host on loopback:
//  - unlimited: MB/s and the client's CPU time per MB;
//  - at bandwidth limits of a quarter and a half of the unlimited rate just measured: the rate
//    reached against the limit (it must stay at or below it).
#include "transfertestsupport.h"

#include <QCoreApplication>

#include <algorithm>
#include <ctime>

namespace {

double cpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Uploads the file once at this limit (0: none); the rate reached in bytes per second, 0 when the
// upload did not finish.
double run(TransferHost& host, const QString& source, qint64 bytes, int limitKiB, const char* limitNote = "")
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
        return 0;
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
        printf("limit %d KiB/s (%.2f MB/s, %s): %.2f MB/s (%.0f %% of the limit), client CPU %.2f ms per MB (%.0f MB in "
               "%.2f s)\n",
               limitKiB, limit, limitNote, mb / seconds, 100 * mb / seconds / limit, used * 1000 / mb, mb, seconds);
    }
    fflush(stdout);
    return double(bytes) / seconds;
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
    const qint64 mib = 1024 * 1024;
    const qint64 big = 128 * mib;
    const qint64 small = 16 * mib;
    const QString bigFile = sources.filePath("big.bin");
    const QString smallFile = sources.filePath("small.bin");
    if (!writeRandomFile(bigFile, big) || !writeRandomFile(smallFile, small)) {
        return 1;
    }
    const double unlimited = run(host, bigFile, big, 0);
    run(host, smallFile, small, 0);
    if (unlimited <= 0) {
        return 1;
    }
    // Limits below what this machine reaches unlimited, or the row measures the ceiling and not
    // the limiter; each file takes about four seconds at its limit.
    const struct {
        int divisor;
        const char* note;
    } limits[] = { { 4, "1/4 of the unlimited rate" }, { 2, "1/2 of the unlimited rate" } };
    for (const auto& l : limits) {
        const int limitKiB = std::max(1, int(unlimited / l.divisor / 1024));
        const qint64 bytes = std::clamp<qint64>((qint64(limitKiB) * 1024 * 4 + mib - 1) / mib * mib, small, big);
        const QString file = sources.filePath(QStringLiteral("limited-%1.bin").arg(l.divisor));
        if (!writeRandomFile(file, bytes)) {
            return 1;
        }
        run(host, file, bytes, limitKiB, l.note);
        QFile::remove(file);
    }
    return 0;
}
