#pragma once

// The command line of the stream side, shared by its own executable and the test host.

#include <QJsonObject>
#include <QStringList>

namespace tstream {

// Option names (without "--") that take a value, and their help texts.
struct CliOption
{
    const char* name;
    const char* help;
};
const CliOption* streamCliOptions();

// Reads "--name value" pairs of the options above out of `args` into a JSON object of the form
// streamOptionsFromJson() takes; unknown arguments are left in `rest`.
QJsonObject parseStreamArgs(const QStringList& args, QStringList* rest, QString* error);

// Runs the stream side until a "stop" command, the duration, SIGINT or SIGTERM. Prints one JSON
// status line on standard output when ready and reads JSON commands from standard input.
int runStreamHost(const QJsonObject& options);

} // namespace tstream
