#include "service/corvantisapihelpers.h"

#include <QJsonValue>

namespace CorvantisApiHelpers {

namespace {
const char* const k_MessageKeys[] = { "msg", "message", "error", "detail" };
const char* const k_AuthFailurePhrases[] = {
    "invalid token", "unauthorized", "unauthorised", "not authorized", "not authorised",
    "forbidden", "authentication required", "access denied",
};
}

QString extractMessageFromObject(const QJsonObject& object)
{
    for (const char* key : k_MessageKeys) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (value.isString()) {
            const QString text = value.toString().trimmed();
            if (!text.isEmpty()) {
                return text;
            }
        }
        else if (value.isObject()) {
            const QString nested = extractMessageFromObject(value.toObject());
            if (!nested.isEmpty()) {
                return nested;
            }
        }
    }
    return QString();
}

bool isAuthFailureMessage(const QString& message)
{
    if (message.isEmpty()) {
        return false;
    }
    const QString lower = message.toLower();
    for (const char* phrase : k_AuthFailurePhrases) {
        if (lower.contains(QLatin1String(phrase))) {
            return true;
        }
    }
    return false;
}

}
