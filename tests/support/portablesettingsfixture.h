// PortableSettingsFixture: runs a test in portable mode inside a fresh temporary folder.
//
// The working directory becomes a new temporary folder holding "portable.dat", and the client's
// own start-up code sets the application identity and portable mode, so QSettings() reads and
// writes a real INI file there and the caches live there too (as on a portable installation).
//
//   PortableSettingsFixture fixture;           // in initTestCase or a test object member
//   QVERIFY(fixture.isValid());
//   fixture.writeIni("[General]\nwidth=1920\n"); // replace the store with a fixture file
//   ... QSettings().value("width") ...
//   fixture.iniText()                           // what the client wrote
//
// Background downloads (controller database, compatibility list, update manifest) go to the
// public defaults unless their base-URL settings say otherwise. A test that creates anything
// that fetches (MappingManager, CompatFetcher, ComputerManager, AutoUpdateChecker) must point
// them at loopback: keepDownloadsOnLoopback() (nothing listens there, the fetch fails at once),
// or put loopbackDownloadsIni(server port) into its INI fixture to reach a TestHttpsServer.
//
// Header-only so that only tests that link the client library pull in its start-up code.
#pragma once

#include "startup.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

class PortableSettingsFixture
{
public:
    PortableSettingsFixture() : m_PreviousDir(QDir::currentPath())
    {
        if (!m_Dir.isValid()) {
            return;
        }
        QFile marker(m_Dir.filePath(QStringLiteral("portable.dat")));
        if (!marker.open(QIODevice::WriteOnly) || !QDir::setCurrent(m_Dir.path())) {
            return;
        }
        marker.close();
        Startup::setApplicationIdentity();
        m_Valid = Startup::setUpPortableMode();
    }

    ~PortableSettingsFixture() { QDir::setCurrent(m_PreviousDir); }

    PortableSettingsFixture(const PortableSettingsFixture&) = delete;
    PortableSettingsFixture& operator=(const PortableSettingsFixture&) = delete;

    bool isValid() const { return m_Valid; }
    QString path() const { return m_Dir.path(); }

    // The INI file that QSettings() uses in portable mode.
    QString iniPath() const { return QSettings().fileName(); }

    // Replaces the whole store with the given INI text.
    bool writeIni(const QByteArray& text) const
    {
        QDir().mkpath(QFileInfo(iniPath()).absolutePath());
        QFile f(iniPath());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return false;
        }
        bool ok = f.write(text) == text.size();
        // QSettings keeps a parsed copy per file and re-reads it only when size or time
        // changed; a distinct modification time per fixture makes the new text count.
        static int s_Generation = 0;
        ok = f.setFileTime(QDateTime::currentDateTime().addSecs(-100000 + ++s_Generation),
                           QFileDevice::FileModificationTime) && ok;
        f.close();
        return ok;
    }

    void clear() const { writeIni(QByteArray()); }

    // INI section pointing every download base URL at https://127.0.0.1:<port>.
    static QByteArray loopbackDownloadsIni(quint16 port = 9)
    {
        const QByteArray base = "https://127.0.0.1:" + QByteArray::number(port);
        return "[downloads]\ncompatibilitybase=" + base + "\ncontrollerdbbase=" + base + "\nupdatebase=" + base + "\n";
    }

    // Sets the download base URLs in the current store to a loopback port where nothing listens.
    void keepDownloadsOnLoopback() const
    {
        const QByteArray base = "https://127.0.0.1:9";
        QSettings settings;
        for (const char* key : { "downloads/compatibilitybase", "downloads/controllerdbbase", "downloads/updatebase" }) {
            settings.setValue(key, QString::fromLatin1(base));
        }
    }

    QByteArray iniText() const
    {
        QSettings().sync();
        QFile f(iniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QString m_PreviousDir;
    QTemporaryDir m_Dir;
    bool m_Valid = false;
};
