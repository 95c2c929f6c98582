/*
 * Looks up the two service host names in the application settings on each call, so a changed
 * setting counts from the next call on.
 */
#include "networkservices.h"

#include <QSettings>

const char* const NetworkServices::kStunServerKey = "network/stunserver";
const char* const NetworkServices::kConnectionTestServerKey = "network/connectiontestserver";
const char* const NetworkServices::kDefaultStunServer = "stun.tessavane.com";
const char* const NetworkServices::kDefaultConnectionTestServer = "ctest.tessavane.com";

static QByteArray serverSetting(const char* key, const char* fallback)
{
    // Trimmed before the test, so a value of blanks also yields the default.
    QString value = QSettings().value(key).toString().trimmed();
    return value.isEmpty() ? QByteArray(fallback) : value.toUtf8();
}

QByteArray NetworkServices::stunServer()
{
    return serverSetting(kStunServerKey, kDefaultStunServer);
}

QByteArray NetworkServices::connectionTestServer()
{
    return serverSetting(kConnectionTestServerKey, kDefaultConnectionTestServer);
}
