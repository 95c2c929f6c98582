#pragma once

#include <QString>

class ComputerManager;
class NvComputer;

namespace CliHost {

// The fields every action's event carries besides its type.
struct EventFields
{
    ComputerManager* computerManager = nullptr; // Executed
    NvComputer* computer = nullptr;             // the host events
    QString errorMessage;                       // completions: empty on success
};

// An action's event of the type, with the fields the caller names.
template <class Event>
Event makeEvent(typename Event::Type type, ComputerManager* manager = nullptr, NvComputer* computer = nullptr,
                const QString& error = QString())
{
    Event event(type);
    event.computerManager = manager;
    event.computer = computer;
    event.errorMessage = error;
    return event;
}

} // namespace CliHost
