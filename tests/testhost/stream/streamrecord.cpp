#include "streamrecord.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

namespace tstream {

StreamRecord::StreamRecord() : m_Start(std::chrono::steady_clock::now()) {}

qint64 StreamRecord::elapsedMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_Start).count();
}

void StreamRecord::append(const QString& section, const QString& list, QJsonObject entry)
{
    entry["t_ms"] = elapsedMs();
    std::lock_guard<std::mutex> g(m_Lock);
    QJsonObject s = m_Root.value(section).toObject();
    QJsonArray a = s.value(list).toArray();
    a.append(entry);
    s[list] = a;
    m_Root[section] = s;
}

void StreamRecord::set(const QString& section, const QString& key, const QJsonValue& value)
{
    std::lock_guard<std::mutex> g(m_Lock);
    QJsonObject s = m_Root.value(section).toObject();
    s[key] = value;
    m_Root[section] = s;
}

void StreamRecord::add(const QString& section, const QString& key, qint64 delta)
{
    std::lock_guard<std::mutex> g(m_Lock);
    QJsonObject s = m_Root.value(section).toObject();
    s[key] = s.value(key).toInteger() + delta;
    m_Root[section] = s;
}

QJsonValue StreamRecord::get(const QString& section, const QString& key) const
{
    std::lock_guard<std::mutex> g(m_Lock);
    return m_Root.value(section).toObject().value(key);
}

void StreamRecord::error(const QString& text)
{
    QJsonObject e;
    e["text"] = text;
    append("host", "errors", e);
}

QJsonObject StreamRecord::snapshot() const
{
    std::lock_guard<std::mutex> g(m_Lock);
    return m_Root;
}

bool StreamRecord::writeTo(const QString& path) const
{
    const QByteArray data = QJsonDocument(snapshot()).toJson(QJsonDocument::Indented);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(data);
    return file.commit();
}

} // namespace tstream
