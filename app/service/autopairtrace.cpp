/*
 * Appends time-stamped lines to a log in the first folder that accepts one, and turns event
 * payloads into text in which secret fields are reduced to presence flags. The constructor picks
 * the file and writes a start header; each later write opens, appends and closes it again, so no
 * handle is held between calls. logEvent builds its text first and hands it to log, where the
 * event lines reach the disk. The chosen path is shared between threads and guarded by the mutex,
 * while the text building touches no members and runs outside it.
 */
#include "service/autopairtrace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtDebug>

const char AutoPairTrace::kFileName[] = "AutoPairTrace.log";

namespace {

constexpr QFileDevice::Permissions k_OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Opens for appending; a new file is made for its owner alone, and an older, wider one narrowed.
bool openForAppend(QFile& file)
{
    // The permissions passed here count only when this call creates the file; one that exists
    // keeps its own, hence the test below.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text, k_OwnerOnly)) {
        return false;
    }
    // Qt reports the current user's rights beside the owner's, so both are allowed for; otherwise
    // a file already at owner-only would be narrowed again on every open.
    if ((file.permissions() & ~(k_OwnerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser)) != 0) {
        file.setPermissions(k_OwnerOnly);
    }
    return true;
}

// Matching any part of the name errs towards hiding: "userPassword" and "accessToken" match, and
// so does "passive".
bool mayHoldSecret(const QString& key)
{
    const QString lower = key.toLower();
    for (const char* word : { "pass", "secret", "token", "cred" }) {
        if (lower.contains(QLatin1String(word))) {
            return true;
        }
    }
    return false;
}

// false and 0 count as present, so "token": 0 is traced as "has_token": true.
bool isPresent(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return false;
    case QJsonValue::String:
        return !value.toString().isEmpty();
    case QJsonValue::Array:
        return !value.toArray().isEmpty();
    case QJsonValue::Object:
        return !value.toObject().isEmpty();
    default:
        return true;
    }
}

// Rebuilds arrays and objects recursively: {"login":{"password":"x"}} becomes
// {"login":{"has_password":true}}. A secret field is replaced whole, so nothing nested under it is
// visited.
QJsonValue withoutSecrets(const QJsonValue& value)
{
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& item : value.toArray()) {
            out.append(withoutSecrets(item));
        }
        return out;
    }
    if (!value.isObject()) {
        return value;
    }
    QJsonObject out;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (mayHoldSecret(it.key())) {
            out.insert(QStringLiteral("has_") + it.key(), isPresent(it.value()));
        }
        else {
            out.insert(it.key(), withoutSecrets(it.value()));
        }
    }
    return out;
}

}

AutoPairTrace::AutoPairTrace(QObject* parent)
    : AutoPairTrace(standardFolders(), parent)
{
}

AutoPairTrace::AutoPairTrace(const QStringList& folders, QObject* parent)
    : QObject(parent),
      m_folders(folders)
{
    QMutexLocker locker(&m_mutex);
    chooseLocationLocked();
}

QStringList AutoPairTrace::standardFolders()
{
    QStringList folders;
    for (QStandardPaths::StandardLocation location : { QStandardPaths::DocumentsLocation, QStandardPaths::AppDataLocation }) {
        const QString folder = QStandardPaths::writableLocation(location);
        // An empty path would make QDir point at the working directory, so a location the platform
        // cannot name is left out.
        if (!folder.isEmpty()) {
            folders.append(folder);
        }
    }
    return folders;
}

QString AutoPairTrace::timestamp()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// A folder counts only once the file has really opened in it, so a read-only one falls through to
// the next. If none is left the path ends up empty, which log takes as a reason to try again.
void AutoPairTrace::chooseLocationLocked()
{
    for (const QString& folder : m_folders) {
        QDir dir(folder);
        if (!dir.exists() && !dir.mkpath(QStringLiteral("."))) {
            qWarning() << "[AutoPairTrace]" << "Failed to create directory" << dir.absolutePath();
            continue;
        }
        const QString path = dir.absoluteFilePath(QLatin1String(kFileName));
        QFile file(path);
        if (!openForAppend(file)) {
            qWarning() << "[AutoPairTrace]" << "Unable to open" << path << ":" << file.errorString();
            continue;
        }
        // The leading line feed leaves a blank line between runs.
        file.write(QStringLiteral("\n----- AutoPair trace started %1 -----\n").arg(timestamp()).toUtf8());
        file.flush();
        file.close();
        m_logPath = path;
        return;
    }
    m_logPath.clear();
}

void AutoPairTrace::log(const QString& message)
{
    QMutexLocker locker(&m_mutex);
    if (m_logPath.isEmpty()) {
        chooseLocationLocked();
        if (m_logPath.isEmpty()) {
            return;
        }
    }

    QString line = message;
    // A line break inside a message would start a line without a time stamp that could pass for an
    // event of its own.
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line = timestamp() + QLatin1Char(' ') + line + QLatin1Char('\n');

    QFile file(m_logPath);
    if (!openForAppend(file)) {
        qWarning() << "[AutoPairTrace]" << "Unable to append to" << m_logPath << ":" << file.errorString();
        return;
    }
    file.write(line.toUtf8());
    file.flush();
    file.close();
}

QString AutoPairTrace::logPath() const
{
    QMutexLocker locker(&m_mutex);
    return m_logPath;
}

QString AutoPairTrace::payloadText(const QVariant& payload)
{
    QVariant value = payload;
    // A script object can arrive wrapped in a QJSValue; unwrapping it first lets the type tests
    // below see a map or list.
    if (value.userType() == qMetaTypeId<QJSValue>()) {
        value = value.value<QJSValue>().toVariant();
    }
    if (value.isNull()) {
        return QStringLiteral("null");
    }
    const int type = value.userType();
    if (type == QMetaType::QVariantMap || type == QMetaType::QVariantHash || type == QMetaType::QVariantList ||
        type == QMetaType::QJsonObject || type == QMetaType::QJsonArray || type == QMetaType::QStringList) {
        const QJsonValue json = QJsonValue::fromVariant(value);
        if (json.isUndefined()) {
            return QStringLiteral("[unserializable]");
        }
        const QJsonValue clean = withoutSecrets(json);
        // A JSON document has an array or an object as its root, so the two are built apart.
        const QJsonDocument doc = clean.isArray() ? QJsonDocument(clean.toArray()) : QJsonDocument(clean.toObject());
        return QString::fromUtf8(doc.toJson(QJsonDocument::Compact));
    }
    if (!value.canConvert<QString>()) {
        return QStringLiteral("[unserializable]");
    }
    return value.toString();
}

void AutoPairTrace::logEvent(const QString& event, const QVariant& payload)
{
    log(payload.isValid() ? event + QLatin1Char(' ') + payloadText(payload) : event);
}
