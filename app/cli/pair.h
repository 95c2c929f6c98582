#pragma once

#include "cli/clievent.h"
#include "cli/clilauncher.h"

#include <QObject>
#include <QString>

class ComputerManager;
class NvComputer;

namespace CliPair {

class Event : public CliHost::EventFields
{
public:
    enum Type {
        ComputerFound = 0,
        Executed = 1,
        PairingCompleted = 2,
        Timedout = 3,
    };

    explicit Event(Type type) : type(type) {}

    Type type;
};

enum State {
    StateInit = 0,
    StateSeekComputer = 1,
    StatePairing = 2,
    StateFailure = 3,
    StateComplete = 4,
};

class LauncherPrivate;

// Finds one host and pairs with it, by a generated PIN, a given PIN or web interface
// credentials ("user:password"), which are never shown.
class Launcher : public CliHost::ActionLauncher
{
    Q_OBJECT
    Q_DECLARE_PRIVATE(Launcher)

public:
    Launcher(QString computer, QString predefinedPin, QObject* parent = nullptr);

signals:
    void searchingComputer();
    void pairing(QString pcName, QString pin);
    // Why the pairing runs although the host was paired: its identity changed.
    void notice(QString text);
    void failed(QString text);
    void success();

private slots:
    void onPairingCompleted(NvComputer* computer, QString error);
};

}
