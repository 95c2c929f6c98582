#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

// A plain-text trace of the automatic pairing flow that the user can find and send in:
// "AutoPairTrace.log" in the documents folder, else in the application data folder. One
// time-stamped line per event, appended and never read back. The file is created readable by
// its owner only; the screens write presence flags, never a password.
//
// The singleton "AutoPairTraceLogger" of the module "AutoPair" 1.0. log and logPath may be
// called from any thread.
class AutoPairTrace : public QObject
{
    Q_OBJECT

public:
    static const char kFileName[];

    explicit AutoPairTrace(QObject* parent = nullptr);
    // Seam for tests: the folders tried, in order, instead of the standard locations.
    explicit AutoPairTrace(const QStringList& folders, QObject* parent = nullptr);

    Q_INVOKABLE void log(const QString& message);
    Q_INVOKABLE QString logPath() const;

    // One event line: the name, then a blank and the payload when there is one ("null" for a
    // null value, compact JSON for an object or list, "[unserializable]" when it cannot be
    // written, else the value as text). A field that may hold a secret (its name contains
    // "pass", "secret", "token" or "cred") is written as "has_<name>": whether it is non-empty.
    Q_INVOKABLE void logEvent(const QString& event, const QVariant& payload = QVariant());

    // The payload text of logEvent.
    static QString payloadText(const QVariant& payload);

    // "2025-01-31T08:15:30.123Z" for the current time.
    static QString timestamp();

private:
    static QStringList standardFolders();
    // With m_mutex held: the first folder where the file opens, after writing the start header.
    void chooseLocationLocked();

    const QStringList m_folders;
    QString m_logPath;
    mutable QMutex m_mutex;
};
