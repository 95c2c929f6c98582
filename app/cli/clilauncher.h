#pragma once

#include <QObject>

class ComputerManager;
class ComputerSeeker;
class NvComputer;
class QString;

namespace CliHost {

class PollingHold;

// What every action's private part takes from the launcher it belongs to.
class ActionEvents
{
public:
    virtual ~ActionEvents() = default;

    virtual void executed(ComputerManager* manager) = 0;
    virtual void computerFound(NvComputer* computer) = 0;
    virtual void timedOut() = 0;
    // The typed address answers under the id of another PC of the list, for that reason.
    virtual void refused(const QString& reason) = 0;
    virtual bool isExecuted() const = 0;
};

class ActionLauncher;

// The seek every action starts with: a seeker for the typed text, a child of the launcher, that
// reports to the launcher's slots and is started at once. With a polling hold, polling is taken
// first and stays on after the host was found, until the action releases it.
ComputerSeeker* seek(ActionLauncher* launcher, ComputerManager* manager, const QString& text, int timeoutMs,
                     PollingHold* polling = nullptr);

// The base of the four command-line launchers: what the screens call and what the host seeker
// reports, each handed to the action's private part.
class ActionLauncher : public QObject
{
    Q_OBJECT

public:
    ~ActionLauncher() override;

    Q_INVOKABLE void execute(ComputerManager* manager);
    // True once the action left StateInit: a page that becomes active again starts no second run.
    Q_INVOKABLE bool isExecuted() const;

protected:
    // d: the action's private part, owned from here (the actions' Q_DECLARE_PRIVATE reads it).
    ActionLauncher(ActionEvents* d, QObject* parent);

    ActionEvents* d_ptr;

protected slots:
    void onComputerFound(NvComputer* computer);
    // The seeker's time-out, and the stream action's application time-out.
    void onTimeout();
    void onRefused(const QString& reason);

private:
    friend ComputerSeeker* seek(ActionLauncher*, ComputerManager*, const QString&, int, PollingHold*);
};

} // namespace CliHost
