#pragma once

#include <QString>

// The fixed English progress and failure texts the two power flows share. The screens know
// them by their beginning ("Preparing to wake", "Attempting to log in", "Sending power-on
// command") or by the words "Power-on accepted", so they are not translated.
namespace PowerFlowText {

inline QString preparing(const QString& hostName) { return QStringLiteral("Preparing to wake %1...").arg(hostName); }
inline QString loggingIn() { return QStringLiteral("Attempting to log in with username and password…"); }
inline QString sending() { return QStringLiteral("Sending power-on command..."); }
inline QString accepted() { return QStringLiteral("Power-on accepted. Waiting for host..."); }
inline QString recentlyShutDown()
{
    return QStringLiteral("The system was recently shut down and may take up to 4 minutes for the file system to fully "
                          "unmount. We’re automatically retrying — no action needed.");
}
inline QString retrying(int attempt, int of) { return QStringLiteral("Retrying power-on (attempt %1 of %2)...").arg(attempt).arg(of); }
inline QString tooManyAttempts() { return QStringLiteral("Unable to power on after 4 attempts. Please try again later."); }
inline QString timedOut()
{
    return QStringLiteral("The remote PC did not respond within 5m30s. Please check power state, network connectivity, "
                          "or try again.");
}
// The service's power-on answer that means "shut down moments ago: try again".
inline bool isRecentlyShutDown(const QString& message) { return message.startsWith(QLatin1String("CODE=6")); }

}
