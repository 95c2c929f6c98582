#include "streamtexts.h"

#include <QCoreApplication>

namespace CliStreamTexts {

QString notPaired(const QString& hostName)
{
    return QCoreApplication::translate("CliStreamTexts", "Computer %1 has not been paired. Please open Corvantis "
                                                         "Client to pair before streaming.")
        .arg(hostName);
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
