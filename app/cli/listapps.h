#pragma once

#include "cli/commandlineparser.h"

#include "cli/clievent.h"
#include "cli/clilauncher.h"

#include <QObject>
#include <QString>

class ComputerManager;
class NvComputer;

namespace CliListApps {

class Event : public CliHost::EventFields
{
public:
    enum Type {
        ComputerFound = 0,
        ComputerSeekTimedout = 1,
        Executed = 2,
    };

    explicit Event(Type type) : type(type) {}

    Type type;
};

enum State {
    StateInit = 0,
    StateSeekComputer = 1,
    StateListApps = 2,
    StateFailure = 3,
};

class LauncherPrivate;

// Finds one paired host and prints its applications to standard output, then ends the event
// loop: 0 listed, 1 the list request failed, -1 host not found in time or not paired.
class Launcher : public CliHost::ActionLauncher
{
    Q_OBJECT
    Q_DECLARE_PRIVATE(Launcher)

public:
    Launcher(QString computer, ListCommandLineParser arguments, QObject* parent = nullptr);

    // One CSV field: always quoted, inner quotes doubled, so commas, quotes and line breaks in
    // a name survive.
    static QString csvField(const QString& text);

    // One name of the plain listing: control characters (bidi and format ones too) shown escaped
    // (\n, \r, \t, else \xHH, \uHHHH or \UHHHHHHHH), so that a host cannot forge extra lines,
    // drive the terminal or turn round the line with its names.
    static QString plainName(const QString& text);
};

}
