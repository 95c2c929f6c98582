/*
 * Builds the sentences the command-line actions print about a host, and quotes a host name for a
 * command the user can paste into a shell. The functions keep no state of their own. refusal is
 * the main entry: it asks identityTrouble first and looks at pairing last, and an empty result
 * means that the host can be used.
 */
#include "streamtexts.h"

#include "cli/clihost.h"

#include <QCoreApplication>

#include <algorithm>

namespace CliStreamTexts {

QString notPaired(const QString& hostName)
{
    return QCoreApplication::translate("CliStreamTexts", "Computer %1 has not been paired. Please open Corvantis "
                                                         "Client to pair before streaming.")
        .arg(hostName);
}

QString identityChanged(const QString& hostName, const QString& typed)
{
    // Both values go into one arg call, so a host name that itself contains "%2" is not filled in
    // a second time.
    return QCoreApplication::translate("CliStreamTexts", "The identity of %1 has changed: it no longer presents the "
                                                         "certificate it was paired with. If it was reinstalled, pair "
                                                         "it again with \"corvantis pair --pin <4-digit PIN> %2\" and "
                                                         "enter that PIN on the host; otherwise delete it in Corvantis "
                                                         "Client.")
        .arg(hostName, hostArgument(typed));
}

QString answeredByAnother(const QString& hostName, const QString& address, const QString& otherName)
{
    return QCoreApplication::translate("CliStreamTexts", "%1 does not answer at %2: the PC there is %3, another PC "
                                                         "of your list. If %1 is gone, delete it in Corvantis Client.")
        .arg(hostName, address, otherName);
}

QString identityTrouble(const CliHost::State& host, const QString& typed)
{
    if (!host.identityNote.isEmpty()) {
        return host.identityNote;
    }
    if (!host.identityChanged) {
        return QString();
    }
    // Pairing it again there would only pair that PC once more.
    if (!host.answeringName.isEmpty()) {
        return answeredByAnother(host.name, host.answeringAddress, host.answeringName);
    }
    return identityChanged(host.name, typed);
}

QString refusal(const CliHost::State& host, const QString& typed)
{
    const QString trouble = identityTrouble(host, typed);
    if (!trouble.isEmpty()) {
        return trouble;
    }
    return host.paired() ? QString() : notPaired(host.name);
}

QString shellWord(const QString& text)
{
    // The characters a shell never splits on or expands (as Python's shlex.quote keeps them).
    static const QString plain = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                "0123456789@%+=:,./_-");
    // An empty text has to be quoted, or the word would vanish from the command line.
    const bool needsQuotes =
        text.isEmpty() || std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !plain.contains(c); });
    if (!needsQuotes) {
        return text;
    }
    QString quoted = text;
    // Nothing can be escaped inside single quotes, so each quote closes the word, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString hostArgument(const QString& typed)
{
    // After the options: a host that begins with a dash would read as one.
    const QString word = shellWord(typed);
    // The test looks at the typed text, as a quoted word starts with a quote instead of the dash:
    // "-my pc" gives -- '-my pc'.
    return typed.startsWith(QLatin1Char('-')) ? QStringLiteral("-- ") + word : word;
}

QString quitFailed(const QString& reason)
{
    return QCoreApplication::translate("CliStreamTexts", "Quitting app failed, reason: %1").arg(reason);
}

QString quitError(const QVariant& error)
{
    // An invalid or null value counts as success.
    return error.isValid() && !error.isNull() ? error.toString() : QString();
}

}
