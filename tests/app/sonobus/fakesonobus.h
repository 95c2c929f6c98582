#pragma once

// The fake SonoBus program (tests/testhost/sonobus/fake_sonobus.py) installed as "sonobus" in a
// folder of its own that leads PATH, with its records read back.
//
// The manager caches the executable it finds for the life of the process, so a test process
// installs one fake in initTestCase and changes only its behaviour (environment) and content.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>
#include <sys/stat.h>

// The permission bits of a file, or (mode_t)-1 when it cannot be read.
inline mode_t fileMode(const QString& path)
{
    struct stat st;
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 0777 : mode_t(-1);
}

class FakeSonobus
{
public:
    bool install()
    {
        if (!m_Dir.isValid() || !QDir(m_Dir.path()).mkpath(QStringLiteral("bin")) ||
            !QDir(m_Dir.path()).mkpath(QStringLiteral("records"))) {
            return false;
        }
        if (!QFile::copy(QStringLiteral(CORVANTIS_SOURCE_DIR "/tests/testhost/sonobus/fake_sonobus.py"), executable()) ||
            !QFile::setPermissions(executable(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
            return false;
        }
        qputenv("PATH", (binDir() + QLatin1Char(':') + qEnvironmentVariable("PATH")).toLocal8Bit());
        qputenv("FAKE_SONOBUS_RECORD", recordDir().toLocal8Bit());
        return true;
    }

    QString binDir() const { return m_Dir.filePath(QStringLiteral("bin")); }
    QString executable() const { return m_Dir.filePath(QStringLiteral("bin/sonobus")); }
    QString recordDir() const { return m_Dir.filePath(QStringLiteral("records")); }
    QString path(const QString& name) const { return m_Dir.filePath(name); }

    // A listing fixture for --list-inputs.
    bool setListing(const QByteArray& output)
    {
        QFile file(m_Dir.filePath(QStringLiteral("listing.txt")));
        if (!file.open(QIODevice::WriteOnly) || file.write(output) != output.size()) {
            return false;
        }
        qputenv("FAKE_SONOBUS_LISTING", file.fileName().toLocal8Bit());
        return true;
    }

    void clearRecords()
    {
        QDir dir(recordDir());
        for (const QString& name : dir.entryList(QDir::Files)) {
            dir.remove(name);
        }
    }

    // Every run's records, as {"pid": n, "lines": [...]}, in no particular order.
    QList<QJsonObject> runs() const
    {
        QList<QJsonObject> out;
        QDir dir(recordDir());
        for (const QString& name : dir.entryList({ QStringLiteral("*.jsonl") }, QDir::Files)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) {
                continue;
            }
            QJsonArray lines;
            for (const QByteArray& line : file.readAll().split('\n')) {
                if (!line.isEmpty()) {
                    lines.append(QJsonDocument::fromJson(line).object());
                }
            }
            out.append({ { "pid", name.section('.', 0, 0).toInt() }, { "lines", lines } });
        }
        return out;
    }

    // The records of one process.
    QJsonArray linesOf(qint64 pid) const
    {
        for (const QJsonObject& run : runs()) {
            if (run.value("pid").toInteger() == pid) {
                return run.value("lines").toArray();
            }
        }
        return {};
    }

    // The values of one key over the records of one process, in order.
    QStringList valuesOf(qint64 pid, const QString& key) const
    {
        QStringList out;
        for (const QJsonValue& line : linesOf(pid)) {
            if (line.toObject().contains(key)) {
                out << line.toObject().value(key).toString();
            }
        }
        return out;
    }

    static bool alive(qint64 pid) { return pid > 0 && ::kill(pid_t(pid), 0) == 0; }

private:
    QTemporaryDir m_Dir;
};
