#pragma once

#include "cli/clievent.h"
#include "cli/clilauncher.h"

#include <QObject>
#include <QString>
#include <QVariant>

class ComputerManager;
class NvComputer;

namespace CliQuitStream {

class Event : public CliHost::EventFields
{
public:
    enum Type {
        AppQuitCompleted = 0,
        ComputerFound = 1,
        ComputerSeekTimedout = 2,
        Executed = 3,
    };

    explicit Event(Type type) : type(type) {}

    Type type;
};

enum State {
    StateInit = 0,
    StateSeekComputer = 1,
    StateQuitApp = 2,
    StateFailure = 3,
};

class LauncherPrivate;

// The quit action: finds a paired host and asks it to quit whatever runs; success ends the
// event loop with 0, a failure is reported through failed.
class Launcher : public CliHost::ActionLauncher
{
    Q_OBJECT
    Q_DECLARE_PRIVATE(Launcher)

public:
    Launcher(QString computer, QObject* parent = nullptr);

signals:
    void searchingComputer();
    void quittingApp();
    void failed(QString text);

private slots:
    void onQuitAppCompleted(QVariant error);
};

}
