#pragma once

#include "cli/clievent.h"
#include "cli/clilauncher.h"

#include <QObject>
#include <QString>
#include <QVariant>

class ComputerManager;
class NvComputer;
class Session;
class StreamingPreferences;

namespace CliStartStream {

class Event : public CliHost::EventFields
{
public:
    enum Type {
        AppQuitCompleted = 0,
        AppQuitRequested = 1,
        ComputerFound = 2,
        ComputerUpdated = 3,
        Executed = 4,
        Timedout = 5,
    };

    explicit Event(Type type) : type(type) {}

    Type type;
};

enum State {
    StateInit = 0,
    StateSeekComputer = 1,
    StateSeekApp = 2,
    StateStartSession = 3,
    StateFailure = 4,
};

class LauncherPrivate;

// The stream action: finds a paired host, waits for its application list, finds the application
// by name in any letter case, asks before quitting another running application, and hands a new
// session to the stream screen. StateStartSession and StateFailure are final.
class Launcher : public CliHost::ActionLauncher
{
    Q_OBJECT
    Q_DECLARE_PRIVATE(Launcher)

public:
    // preferences: not owned; the session streams with them.
    Launcher(QString computer, QString app, StreamingPreferences* preferences, QObject* parent = nullptr);

    Q_INVOKABLE void quitRunningApp();

signals:
    void searchingComputer();
    void searchingApp();
    // The session is C++-owned: it deletes itself after readyForDeletion.
    void sessionCreated(QString appName, Session* session);
    void failed(QString text);
    void appQuitRequired(QString appName);

private slots:
    void onComputerUpdated(NvComputer* computer);
    void onQuitAppCompleted(QVariant error);
};

}
