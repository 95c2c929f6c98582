/*
 * Sets a host search going for a command-line action and forwards the seeker's reports, like the
 * calls from outside, unchecked to the private part the launcher owns.
 */
#include "clilauncher.h"

#include "cli/clihost.h"

namespace CliHost {

ComputerSeeker* seek(ActionLauncher* launcher, ComputerManager* manager, const QString& text, int timeoutMs,
                     PollingHold* polling)
{
    auto* seeker = new ComputerSeeker(manager, text, launcher);
    // The slots are connected before start(), so even a report made from inside start() arrives.
    QObject::connect(seeker, &ComputerSeeker::computerFound, launcher, &ActionLauncher::onComputerFound);
    QObject::connect(seeker, &ComputerSeeker::errorTimeout, launcher, &ActionLauncher::onTimeout);
    QObject::connect(seeker, &ComputerSeeker::errorRefused, launcher, &ActionLauncher::onRefused);
    if (polling != nullptr) {
        polling->take(manager);
    }
    seeker->start(timeoutMs);
    return seeker;
}

ActionLauncher::ActionLauncher(ActionEvents* d, QObject* parent) : QObject(parent), d_ptr(d)
{
}

ActionLauncher::~ActionLauncher()
{
    // The virtual destructor of ActionEvents lets this base pointer destroy the derived part.
    delete d_ptr;
}

void ActionLauncher::execute(ComputerManager* manager)
{
    d_ptr->executed(manager);
}

bool ActionLauncher::isExecuted() const
{
    return d_ptr->isExecuted();
}

void ActionLauncher::onComputerFound(NvComputer* computer)
{
    d_ptr->computerFound(computer);
}

void ActionLauncher::onTimeout()
{
    d_ptr->timedOut();
}

void ActionLauncher::onRefused(const QString& reason)
{
    d_ptr->refused(reason);
}

} // namespace CliHost
