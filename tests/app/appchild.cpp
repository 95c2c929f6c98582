// A child process for the log routing and window-system probe tests: the hooks and the
// probe caches are process-wide, so every case gets a fresh process and the test reads what
// reaches its real standard error or standard output.
#include "logrouting.h"
#include "startup.h"
#include "wmutils.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDebug>
#include <QMutex>
#include <QTemporaryFile>
#include <QThread>

#include <SDL.h>

extern "C" {
#include <libavutil/log.h>
}

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

void logEveryFormat()
{
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_VERBOSE);

    qDebug("qt debug %d", 1);
    qInfo("qt info %d", 2);
    qWarning("qt warning %d", 3);
    qCritical("qt critical %d", 4);

    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_VERBOSE, "sdl verbose");
    SDL_LogMessage(SDL_LOG_CATEGORY_ERROR, SDL_LOG_PRIORITY_DEBUG, "sdl debug");
    SDL_LogMessage(SDL_LOG_CATEGORY_SYSTEM, SDL_LOG_PRIORITY_INFO, "sdl info");
    SDL_LogMessage(SDL_LOG_CATEGORY_AUDIO, SDL_LOG_PRIORITY_WARN, "sdl warn");
    SDL_LogMessage(SDL_LOG_CATEGORY_VIDEO, SDL_LOG_PRIORITY_ERROR, "sdl error %s", "text");
    SDL_LogMessage(SDL_LOG_CATEGORY_INPUT, SDL_LOG_PRIORITY_CRITICAL, "sdl critical");
    // SDL itself never passes a priority outside its range; the hook must still cope.
    sdlLogToDiskHandler(nullptr, 9, static_cast<SDL_LogPriority>(42), "sdl out of range");
    sdlLogToDiskHandler(nullptr, 1, SDL_LOG_PRIORITY_ERROR, nullptr);

    av_log(nullptr, AV_LOG_ERROR, "ffmpeg error %d\n", 5);
    av_log(nullptr, AV_LOG_WARNING, "ffmpeg split ");
    av_log(nullptr, AV_LOG_WARNING, "second half\n");
    av_log(nullptr, AV_LOG_INFO, "ffmpeg info\n");
    av_log(nullptr, AV_LOG_VERBOSE, "ffmpeg verbose above the current level\n");
}

void logFromThreads(int threadCount, int linesPerThread)
{
    // Lines are queued under one lock that also hands out the sequence number, so the queue
    // order is known and the output must follow it exactly.
    static QMutex orderLock;
    static int sequence = 0;

    std::vector<QThread *> threads;
    for (int t = 0; t < threadCount; t++) {
        threads.push_back(QThread::create([t, linesPerThread] {
            for (int n = 0; n < linesPerThread; n++) {
                QMutexLocker lock(&orderLock);
                const int seq = sequence++;
                switch (seq % 3) {
                case 0:
                    qInfo("seq=%d thread=%d n=%d", seq, t, n);
                    break;
                case 1:
                    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_INFO,
                                   "seq=%d thread=%d n=%d", seq, t, n);
                    break;
                default:
                    av_log(nullptr, AV_LOG_ERROR, "seq=%d thread=%d n=%d\n", seq, t, n);
                    break;
                }
            }
        }));
    }
    for (QThread *thread : threads) {
        thread->start();
    }
    for (QThread *thread : threads) {
        thread->wait();
        delete thread;
    }
}

void printProbes()
{
    printf("wayland=%d x11=%d wm=%d de=%d\n", WMUtils::isRunningWayland(), WMUtils::isRunningX11(),
           WMUtils::isRunningWindowManager(), WMUtils::isRunningDesktopEnvironment());
    fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s MODE [ARGS]\n", argv[0]);
        return 2;
    }
    const std::string mode = argv[1];

    if (mode == "probe") {
        printProbes();
        return 0;
    }
    if (mode == "probe-twice") {
        printProbes();
        std::string line;
        std::getline(std::cin, line);
        printProbes();
        return 0;
    }

    if (mode == "prepare") {
        QTemporaryFile eglfsOverride(QStringLiteral("eglfs_override_XXXXXX.conf"));
        const bool reachable = Startup::prepareForWindowSystem(eglfsOverride) == Startup::DK_WINDOW_SYSTEM;
        printf("reachable=%d qpa=%s render=%s\n", reachable, qgetenv("QT_QPA_PLATFORM").constData(),
               SDL_GetHint(SDL_HINT_RENDER_DRIVER) ? SDL_GetHint(SDL_HINT_RENDER_DRIVER) : "");
        return 0;
    }

    LogRouting::install();

    if (mode == "formats") {
        if (argc > 2 && !strcmp(argv[2], "suppressed")) {
            LogRouting::suppressVerboseOutput();
        }
        logEveryFormat();
    } else if (mode == "redact") {
        std::string line;
        while (std::getline(std::cin, line)) {
            qInfo("%s", line.c_str());
        }
    } else if (mode == "threads") {
        logFromThreads(atoi(argv[2]), atoi(argv[3]));
    } else if (mode == "burst") {
        const int count = atoi(argv[2]);
        for (int i = 0; i < count; i++) {
            qInfo("burst %d", i);
        }
        qInfo("last line before exit");
        if (argc > 3 && !strcmp(argv[3], "exit")) {
            // Leaves without the orderly shutdown, as a parser that prints help does.
            exit(0);
        }
    } else if (mode == "ffmpeg-long") {
        // Longer than any line buffer, then an ordinary line that must stay a line of its own.
        const std::string filler(atoi(argv[2]), 'x');
        av_log(nullptr, AV_LOG_ERROR, "long %s end\n", filler.c_str());
        av_log(nullptr, AV_LOG_ERROR, "next line\n");
    } else if (mode == "clock") {
        QThread::msleep(1100);
        qInfo("after a second");
    } else if (mode == "fatal") {
        for (int i = 0; i < 200; i++) {
            qInfo("before fatal %d", i);
        }
        qFatal("fatal failure at /launch?rikey=0a1b2c&rikeyid=-77");
    } else {
        fprintf(stderr, "unknown mode %s\n", mode.c_str());
        return 2;
    }

    LogRouting::uninstall();
    LogRouting::drain();
    return 0;
}
