#pragma once

// The simulated host's configuration and live state, one JSON object. Tests replace top-level
// keys through the control channel; see README.md for every key.

#include <QHash>
#include <QJsonObject>
#include <QString>

struct HttpResponse;

class HostConfig
{
public:
    // preset: "gfe7", "gfe6" or "sunshine".
    static QJsonObject defaults(const QString& preset);

    explicit HostConfig(const QJsonObject& initial);

    const QJsonObject& json() const { return m_Config; }

    // Top-level keys of the patch replace the current ones; a null value removes the key.
    void merge(const QJsonObject& patch);
    void replace(const QJsonObject& config);
    void reset();

    QString text(const QString& key) const;
    int number(const QString& key, int fallback = 0) const;
    bool flag(const QString& key) const;
    void set(const QString& key, const QJsonValue& value);

    // The fault switches for one endpoint on one listener ("https:applist" beats "applist").
    QJsonObject faultFor(const QString& listener, const QString& endpoint) const;

    // Grows whenever a key may have been set again (a merge naming it, a replace, a reset), so
    // state seeded from the key can tell that it must start over even for an equal value.
    quint64 changeCount(const QString& key) const { return m_WholeChanges + m_KeyChanges.value(key); }

private:
    QJsonObject m_Initial;
    QJsonObject m_Config;
    quint64 m_WholeChanges = 0;
    QHash<QString, quint64> m_KeyChanges;
};

// The transport switches every HTTP endpoint knows: "delayMs" holds the answer back; "close"
// drops the connection, "redirect" answers 302 to that Location and "httpStatus" answers that
// status with a plain-text body, its reason phrase "reasonBytes" characters long when that is
// set (applyReasonFault). True when one of the three makes the whole answer.
bool applyTransportFault(const QJsonObject& fault, HttpResponse& response);
// "reasonBytes": a reason phrase of that many characters instead of the status's own.
void applyReasonFault(const QJsonObject& fault, HttpResponse& response);
