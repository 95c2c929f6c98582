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

// What the GPU preflight reply says about the VM the flow started for.
enum class PreflightVerdict { Invalid, Blocked, IdentityChanged, AlreadyAssigned, NeedsRestart, Proceed };

struct PreflightReading
{
    PreflightVerdict verdict = PreflightVerdict::Invalid;
    // Blocked: the host's reason (or blockedDefault) with its next action.
    QString text;
};

inline PreflightReading readGpuPreflight(const QByteArray& body, int vmId, const QString& vmUuid,
                                         const QString& hostUuid, bool restartApproved, const QString& blockedDefault)
{
    bool isObject = false;
    const QJsonObject object = jsonObjectOf(body, &isObject);
    if (!isObject) {
        return {};
    }
    if (!object.value(QStringLiteral("status")).toBool(false)) {
        const QJsonValue message = object.value(QStringLiteral("message"));
        QString text = CorvantisApiHelpers::shownMessage(message.isString() ? message.toString()
                                                                            : object.value(QStringLiteral("error")).toString());
        if (text.isEmpty()) {
            text = blockedDefault;
        }
        return { PreflightVerdict::Blocked, withNextAction(text, object) };
    }
    if (object.value(QStringLiteral("protocol")).toInt(0) != 1 || object.value(QStringLiteral("vm_id")).toInt(-1) != vmId ||
        !sameUuid(object.value(QStringLiteral("vm_uuid")).toString(), vmUuid) ||
        !sameUuid(object.value(QStringLiteral("host_uuid")).toString(), hostUuid)) {
        return { PreflightVerdict::IdentityChanged, QString() };
    }
    if (object.value(QStringLiteral("already_assigned")).toBool(false)) {
        return { PreflightVerdict::AlreadyAssigned, QString() };
    }
    if (object.value(QStringLiteral("requires_vm_restart")).toBool(false) && !restartApproved) {
        return { PreflightVerdict::NeedsRestart, QString() };
    }
    return { PreflightVerdict::Proceed, QString() };
}

// What a start or stop request's reply says.
enum class RequestVerdict { Invalid, Accepted, IdentityMismatch, Failed };

struct RequestReading
{
    RequestVerdict verdict = RequestVerdict::Invalid;
    // Failed: the host's reason, or empty when it gave none.
    QString text;
};

// The start reply; a failure's reason carries the host's next action.
inline RequestReading readStartReply(const QByteArray& body)
{
    bool isObject = false;
    const QJsonObject object = jsonObjectOf(body, &isObject);
    if (!isObject) {
        return {};
    }
    if (object.value(QStringLiteral("status")).toBool(false)) {
        return { RequestVerdict::Accepted, QString() };
    }
    QString text = errorOrMessage(object);
    if (text.isEmpty()) {
        text = QStringLiteral("VM start failed for unknown reason");
    }
    return { RequestVerdict::Failed, withNextAction(text, object) };
}

// The stop reply: accepted only when it names the VM the request was for.
inline RequestReading readStopReply(const QByteArray& body, int vmId, const QString& vmUuid)
{
    bool isObject = false;
    const QJsonObject object = jsonObjectOf(body, &isObject);
    if (!isObject) {
        return {};
    }
    if (object.value(QStringLiteral("status")).toBool(false)) {
        const bool same = sameUuid(object.value(QStringLiteral("vm_uuid")).toString(), vmUuid) &&
                          object.value(QStringLiteral("vm_id")).toInt(-1) == vmId;
        return { same ? RequestVerdict::Accepted : RequestVerdict::IdentityMismatch, QString() };
    }
    return { RequestVerdict::Failed, errorOrMessage(object) };
}

// The host's refusal in a shutdown reply that arrived whole; empty when it did not refuse (an
// empty or unreadable body counts as accepted: a host going down may not finish its answer).
inline QString shutdownRefusal(const QByteArray& body)
{
    bool isObject = false;
    const QJsonObject object = jsonObjectOf(body, &isObject);
    if (!body.isEmpty() && isObject && !object.value(QStringLiteral("status")).toBool(false)) {
        return errorOrMessage(object);
    }
    return QString();
}

} // namespace vm_transition
