#pragma once

#include <QString>
#include <QVariant>

namespace CliHost {
struct State;
}

// What the command-line actions say about the host they found.
namespace CliStreamTexts {

// "Computer %1 has not been paired. ... before streaming." for the host's name.
QString notPaired(const QString& hostName);

// For a host whose identity changed (it presents another certificate than the paired one):
// says so, and how the command line pairs it again; typed: the host as the user named it.
QString identityChanged(const QString& hostName, const QString& typed);

// For a host whose identity changed where another paired PC of the list answers at its address.
QString answeredByAnother(const QString& hostName, const QString& address, const QString& otherName);

// Why the found host is not the PC its record stands for, or empty: what the manager noted, or
// that its certificate changed (with the advice that fits what answers at its address).
QString identityTrouble(const CliHost::State& host, const QString& typed);

// Why the stream and quit actions cannot use the found host, or empty when they can.
QString refusal(const CliHost::State& host, const QString& typed);

// The text as one word of a POSIX shell: as it is when it holds only characters no shell
// treats specially, else in single quotes.
QString shellWord(const QString& text);

// The host as the user typed it, as the last words of a command line that a POSIX shell and the
// command-line parser give back unchanged.
QString hostArgument(const QString& typed);

// "Quitting app failed, reason: %1".
QString quitFailed(const QString& reason);

// The host list manager's quitAppCompleted value as text: empty on success.
QString quitError(const QVariant& error);

}
