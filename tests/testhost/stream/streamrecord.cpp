/*
 * Collects timestamped entries, values and counters under one mutex, each change raising the
 * version number, and turns them into a single JSON document. Values and lists live in separate
 * maps, and toJson() joins them when the document is written. Readers get parsed copies of
 * serialised text, never the stored containers.
 */
#include "streamrecord.h"

#include <QSaveFile>

namespace tstream {

StreamRecord::StreamRecord() : m_Start(std::chrono::steady_clock::now()) {}

qint64 StreamRecord::elapsedMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_Start).count();
}

void StreamRecord::append(const QString& section, const QString& list, QJsonObject entry)
{
    // Stamped before the lock is taken, so time spent waiting for it does not count.
    entry["t_ms"] = elapsedMs();
    std::lock_guard<std::mutex> g(m_Lock);
    m_Lists[{ section, list }].append(entry);
    m_Version++;
}

void StreamRecord::set(const QString& section, const QString& key, const QJsonValue& value)
{
    std::lock_guard<std::mutex> g(m_Lock);
    m_Sections[section][key] = value;
    m_Version++;
}

void StreamRecord::add(const QString& section, const QString& key, qint64 delta)
{
    std::lock_guard<std::mutex> g(m_Lock);
    QJsonObject& s = m_Sections[section];
    // A missing key reads as 0, so two adds of 1 to a new key give 2.
    s[key] = s.value(key).toInteger() + delta;
    m_Version++;
}

QJsonValue StreamRecord::get(const QString& section, const QString& key) const
{
    QByteArray text;
    {
        std::lock_guard<std::mutex> g(m_Lock);
        auto it = m_Sections.find(section);
        auto lt = m_Lists.find({ section, key });
        if (it != m_Sections.end() && it->second.contains(key)) {
            // Wrapped in an array because a JSON document cannot hold a bare number or string at
            // its top.
            text = QJsonDocument(QJsonArray { it->second.value(key) }).toJson(QJsonDocument::Compact);
        }
        else if (lt != m_Lists.end()) {
            text = QJsonDocument(QJsonArray { lt->second }).toJson(QJsonDocument::Compact);
        }
        else {
            return QJsonValue();
        }
    }
    return QJsonDocument::fromJson(text).array().at(0);
}

void StreamRecord::error(const QString& text)
{
    QJsonObject e;
    e["text"] = text;
    append("host", "errors", e);
}

QByteArray StreamRecord::toJson(QJsonDocument::JsonFormat format) const
{
    std::lock_guard<std::mutex> g(m_Lock);
    // Built, written out and dropped before the lock goes.
    QJsonObject root;
    for (const auto& s : m_Sections) root[s.first] = s.second;
    for (const auto& l : m_Lists) {
        // toObject() returns a copy, so the extended section has to be stored back into root.
        QJsonObject s = root.value(l.first.first).toObject();
        s[l.first.second] = l.second;
        root[l.first.first] = s;
    }
    return QJsonDocument(root).toJson(format);
}

bool StreamRecord::writeTo(const QString& path) const
{
    const QByteArray data = toJson(QJsonDocument::Indented);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // The result needs no check here: commit() returns false after a failed write.
    file.write(data);
    return file.commit();
}

} // namespace tstream
