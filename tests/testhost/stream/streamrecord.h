#pragma once

// What the stream side saw and did, as one JSON document that tests read back. Every thread of
// the stream side writes into it, so each call takes the lock, and what a call hands out shares
// no data with the record: Qt's implicitly shared JSON containers count their references with
// atomics that ThreadSanitizer does not see, so a shared copy used after the lock races with the
// next writer.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>

namespace tstream {

class StreamRecord
{
public:
    StreamRecord();

    // Appends `entry` (with a "t_ms" time stamp) to the array `list` of `section`.
    void append(const QString& section, const QString& list, QJsonObject entry);
    void set(const QString& section, const QString& key, const QJsonValue& value);
    void add(const QString& section, const QString& key, qint64 delta = 1);
    QJsonValue get(const QString& section, const QString& key) const;
    void error(const QString& text);

    // Writes the document atomically (temporary file and rename); false on failure.
    bool writeTo(const QString& path) const;

    qint64 elapsedMs() const;
    // Grows with every change, so a writer can skip unchanged documents.
    quint64 version() const { return m_Version; }

private:
    QByteArray toJson(QJsonDocument::JsonFormat format) const;

    mutable std::mutex m_Lock;
    // Kept apart and merged only in toJson(), so appends and counters change in place.
    std::map<QString, QJsonObject> m_Sections;
    std::map<std::pair<QString, QString>, QJsonArray> m_Lists;
    std::chrono::steady_clock::time_point m_Start;
    std::atomic<quint64> m_Version { 0 };
};

} // namespace tstream
