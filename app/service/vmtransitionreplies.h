#pragma once

// Reading the host web API's JSON replies, shared by the graphics-mode flows.

#include "service/corvantisapihelpers.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace vm_transition {

inline QJsonObject jsonObjectOf(const QByteArray& body, bool* isObject)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    *isObject = error.error == QJsonParseError::NoError && document.isObject();
    return *isObject ? document.object() : QJsonObject();
}

// "error" when it is text, else "message"; cut to what may be shown.
inline QString errorOrMessage(const QJsonObject& object)
{
    const QJsonValue error = object.value(QStringLiteral("error"));
    return CorvantisApiHelpers::shownMessage(error.isString() ? error.toString()
                                                              : object.value(QStringLiteral("message")).toString());
}

inline QString withNextAction(QString text, const QJsonObject& object)
{
    const QString nextAction = CorvantisApiHelpers::shownMessage(object.value(QStringLiteral("next_action")).toString());
    if (!nextAction.isEmpty()) {
        text += QStringLiteral("\n\n") + nextAction;
    }
    return text;
}

inline bool sameUuid(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace vm_transition
