#pragma once

#include <QString>
#include <QVariant>

// What the stream and quit actions share.
namespace CliStreamTexts {

// "Computer %1 has not been paired. ... before streaming." for the host's name.
QString notPaired(const QString& hostName);

// For a host whose identity changed (it presents another certificate than the paired one):
// says so, and how the command line pairs it again; typed: the host as the user named it.
QString identityChanged(const QString& hostName, const QString& typed);

// "Quitting app failed, reason: %1".
QString quitFailed(const QString& reason);

// The host list manager's quitAppCompleted value as text: empty on success.
QString quitError(const QVariant& error);

}
