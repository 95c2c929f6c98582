// Peak memory and time of the starts that open no window: the real program's --help, --version
// and list (against the test host, paired once), each run several times as a child whose maximum
// resident set the kernel reports, beside ffprobe -h (Debian's FFmpeg, which maps a similar set of
// codec libraries) as the reference.
//
// bench_startup_memory [runs [program]]: runs per command (default 5, at least 3), and another
// build of the program to measure instead of this one's (to compare two builds). Needs a private
// network namespace (it makes its own, so run it as root), since the program may send wake-on-LAN
// and multicast.
#include "clitestsupport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace CliTest;

namespace {

struct Command
{
    const char* name;
    std::string program;
    std::vector<std::string> args;
};

struct Sample
{
    double peakMiB = 0;
    double seconds = 0;
    int status = -1;
};

double nowSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// One run in the folder with the environment, its output thrown away.
Sample runOnce(const Command& command, const ProgramFolder& folder, const std::vector<std::string>& env)
{
    std::vector<char*> argv { const_cast<char*>(command.program.c_str()) };
    for (const std::string& arg : command.args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : env) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    const std::string dir = folder.path().toStdString();

    Sample sample;
    const double start = nowSeconds();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        // No controlling terminal, as the tests run it.
        setsid();
        if (chdir(dir.c_str()) == 0) {
            execvpe(argv[0], argv.data(), envp.data());
        }
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) {
        return sample;
    }
    sample.seconds = nowSeconds() - start;
    sample.peakMiB = double(usage.ru_maxrss) / 1024.0; // kilobytes
    sample.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return sample;
}

void printSpread(const char* what, std::vector<double> values, const char* unit, int precision)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    std::printf("  %-10s min %.*f  median %.*f  max %.*f %s\n", what, precision, values.front(), precision, median,
                precision, values.back(), unit);
}

} // namespace

int main(int argc, char** argv)
{
    // Benchmarks run without the test launcher: the program may multicast, so the process
    // moves into a network of its own while it has its one thread.
    if (corvantis_enter_private_network(0, CORVANTIS_KEEP_UID) != 0) {
        std::fprintf(stderr, "cannot enter a private network: %s\n", std::strerror(errno));
        return 1;
    }
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 5;
    const std::string program = argc > 2 ? argv[2] : CORVANTIS_PROGRAM_PATH;

    // The list action talks to a paired host on the default ports of 127.0.0.1.
    TestHostProcess host;
    const QJsonArray apps { QJsonObject { { "ID", 1 }, { "AppTitle", "Desktop" } },
                            QJsonObject { { "ID", 7 }, { "AppTitle", "Steam" } } };
    if (!host.start("gfe7", QJsonObject { { "requirePairing", true }, { "apps", apps } },
                    { "--http-port", "47989", "--https-port", "47984" })) {
        std::fprintf(stderr, "test host: %s\n", qPrintable(host.lastError()));
        return 1;
    }
    ProgramFolder folder;
    if (!folder.isValid() ||
        !pairWithManualDisplay(folder, host, QStringLiteral("127.0.0.1"), QString::fromStdString(program))) {
        std::fprintf(stderr, "pairing with the test host failed\n");
        return 1;
    }

    // As from an ssh session: no display, the folder's HOME and settings.
    std::vector<std::string> env;
    for (const QString& entry : folder.environment(QString()).toStringList()) {
        env.push_back(entry.toStdString());
    }

    const std::vector<Command> commands {
        { "corvantis --help", program, { "--help" } },
        { "corvantis --version", program, { "--version" } },
        { "corvantis list 127.0.0.1", program, { "list", "127.0.0.1" } },
        { "ffprobe -h (reference)", "ffprobe", { "-h" } },
    };
    std::printf("%s: peak resident memory (maximum RSS) and wall time, %d runs each\n", program.c_str(), runs);
    bool allPassed = true;
    for (const Command& command : commands) {
        std::vector<double> peaks;
        std::vector<double> seconds;
        int failed = 0;
        for (int i = 0; i < runs; i++) {
            const Sample sample = runOnce(command, folder, env);
            failed += sample.status != 0 ? 1 : 0;
            peaks.push_back(sample.peakMiB);
            seconds.push_back(sample.seconds);
        }
        std::printf("%s%s\n", command.name, failed ? " (some runs failed)" : "");
        printSpread("peak", peaks, "MiB", 1);
        printSpread("time", seconds, "s", 3);
        allPassed = allPassed && failed == 0;
    }
    return allPassed ? 0 : 1;
}
