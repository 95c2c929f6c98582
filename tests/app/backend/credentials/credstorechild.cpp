// One run of the client's credential store, driven by credential_keyring.py: each argument is
// one command, each answered by one line on standard output.
//   loadpw | setpw:PW | remember:PW | forget | haspw
//   save:DOMAIN:USER:PASS (persisted) | get:DOMAIN[:HOST] (the entry alone: "get STATE USER PASS")
//   token-legacy:TOKEN (the settings key of earlier versions) | token-set:TOKEN | token-get[:HOST] | token-clear
//   move:HOST (the host's data to the id HOST)
// CREDSTORECHILD_PASSWORD, when set, is the local encryption password from the start, so that
// a save can be the first thing the process writes.
#include "backend/credentials/securestore.h"
#include "startup.h"

#include <QCoreApplication>
#include <QSettings>

#include <cstdio>

namespace {

const QString kHost = QStringLiteral("0b7d3c52-5e1a-4c11-9a0b-5c3e2f7d9a10");

void answer(const QString& line)
{
    fprintf(stdout, "%s\n", line.toUtf8().constData());
    fflush(stdout);
}

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Startup::setApplicationIdentity();
    if (qEnvironmentVariableIsSet("CREDSTORECHILD_PASSWORD")) {
        SecureStore::setEncryptionPassword(qEnvironmentVariable("CREDSTORECHILD_PASSWORD"));
    }
    const QStringList commands = app.arguments().mid(1);
    for (const QString& command : commands) {
        const QStringList part = command.split(QLatin1Char(':'));
        const QString verb = part.value(0);
        if (verb == "loadpw") {
            answer("loadpw " + flag(SecureStore::tryLoadPersistedEncryptionPassword()));
        } else if (verb == "setpw") {
            answer("setpw " + flag(SecureStore::setEncryptionPassword(part.value(1))));
        } else if (verb == "remember") {
            answer("remember " + flag(SecureStore::persistEncryptionPassword(part.value(1))));
        } else if (verb == "forget") {
            answer("forget " + flag(SecureStore::clearPersistedEncryptionPassword()));
        } else if (verb == "haspw") {
            answer("haspw " + flag(SecureStore::hasEncryptionPassword()));
        } else if (verb == "save") {
            const auto domain = SecureStore::CredentialDomain(part.value(1).toInt());
            answer("save " + flag(SecureStore::setCredentials(kHost, domain, { part.value(2), part.value(3) }, true)));
        } else if (verb == "get") {
            const auto entry = SecureStore::lookupCredentials(part.value(2, kHost),
                                                              SecureStore::CredentialDomain(part.value(1).toInt()));
            static const char* const states[] = { "Missing", "Valid", "Cleared", "Unavailable" };
            answer(QStringLiteral("get %1 %2 %3").arg(states[entry.state], entry.creds.username, entry.creds.password).trimmed());
        } else if (verb == "token-legacy") {
            QSettings().setValue(kHost + "/bearer_token", part.value(1));
            answer("token-legacy 1");
        } else if (verb == "token-set") {
            answer("token-set " + flag(SecureStore::setBearerToken(kHost, part.value(1).toUtf8(), true)));
        } else if (verb == "token-get") {
            const QString host = part.value(1, kHost);
            const auto token = SecureStore::getBearerToken(host);
            answer("token-get " + (token ? QString::fromUtf8(*token) : QStringLiteral("-")) + " legacy-key " +
                   flag(QSettings().contains(host + "/bearer_token")));
        } else if (verb == "move") {
            answer("move " + flag(SecureStore::moveHost(kHost, part.value(1))));
        } else if (verb == "token-clear") {
            answer("token-clear " + flag(SecureStore::clearBearerToken(kHost)));
        } else {
            answer("unknown " + command);
            return 2;
        }
    }
    return 0;
}
