#include "streamtexts.h"

#include <QCoreApplication>

namespace CliStreamTexts {

QString notPaired(const QString& hostName)
{
    return QCoreApplication::translate("CliStreamTexts", "Computer %1 has not been paired. Please open Corvantis "
                                                         "Client to pair before streaming.")
        .arg(hostName);
}

QString identityChanged(const QString& hostName, const QString& typed)
{
    return QCoreApplication::translate("CliStreamTexts", "The identity of %1 has changed: it no longer presents the "
                                                         "certificate it was paired with. If it was reinstalled, pair "
                                                         "it again with \"corvantis pair %2 --pin <4-digit PIN>\" and "
                                                         "enter that PIN on the host; otherwise delete it in Corvantis "
                                                         "Client.")
        .arg(hostName, typed);
}

QString quitFailed(const QString& reason)
{
    return QCoreApplication::translate("CliStreamTexts", "Quitting app failed, reason: %1").arg(reason);
}

QString quitError(const QVariant& error)
{
    return error.isValid() && !error.isNull() ? error.toString() : QString();
}

}
