// corvantis-testhost-stream: the stream side of the test host on its own (loopback only).

#include "cli.h"

#include <QCoreApplication>

#include <cstdio>

// Turns the command line into a JSON options object and hands it to the stream host, whose result
// becomes the exit code. Help exits with 0 before any parsing, and bad arguments exit with 2.
int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; i++) args << QString::fromLocal8Bit(argv[i]);
    if (args.contains("--help") || args.contains("-h")) {
        printf("Usage: corvantis-testhost-stream [--option value ...]\n");
        // The option table ends with an entry whose name is null.
        for (const tstream::CliOption* o = tstream::streamCliOptions(); o->name; o++) {
            printf("  --%-14s %s\n", o->name, o->help);
        }
        return 0;
    }
    QStringList rest;
    QString error;
    const QJsonObject options = tstream::parseStreamArgs(args, &rest, &error);
    // A parse error takes precedence over leftover arguments, of which only the first is named.
    if (!error.isEmpty() || !rest.isEmpty()) {
        fprintf(stderr, "corvantis-testhost-stream: %s\n",
                qPrintable(error.isEmpty() ? "unknown argument " + rest.first() : error));
        return 2;
    }
    return tstream::runStreamHost(options);
}
