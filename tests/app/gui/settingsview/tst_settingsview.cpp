// Qt Quick Test of the settings page in the real main window (qrc:/gui/main.qml) on an Xvfb of
// the test's own with one 1920x1080 monitor, with the program's type registrations, style and a
// portable settings file. SETTINGSVIEW_THEME=modern stores the modern theme before anything
// reads the preferences, as a user's earlier choice would. Screenshots go to
// build/test-artifacts/settingsview/.
#include "gui/screenindex.h"
#include "backend/pcmonitorthread.h"
#include "deadline.h"
#include "fakecameras.h"
#include "quicktestmain.h"
#include "testhostprocess.h"

#include <QFile>
#include <QQuickWindow>
#include <QSettings>

#include <memory>

class SettingsFixture : public QObject
{
    Q_OBJECT

public:
    SettingsFixture(QString iniPath, FakeCameraSystem& cameras) : m_IniPath(std::move(iniPath)), m_Cameras(cameras) {}

    // The description the system gives the camera from now on.
    Q_INVOKABLE void nameCamera(int index, const QString& name) { m_Cameras.devices[index].info.description = name; }

    // What the settings file holds now, read afresh from disk.
    Q_INVOKABLE QVariant storedValue(const QString& key) const
    {
        return QSettings(m_IniPath, QSettings::IniFormat).value(key);
    }

    Q_INVOKABLE QString storedText() const
    {
        QFile file(m_IniPath);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The simulated host on the standard ports of the test's own network, started on first use.
    Q_INVOKABLE bool startHost()
    {
        if (!m_Host.isRunning() && !m_Host.start("gfe7", {}, { "--http-port", "47989", "--https-port", "47984" })) {
            qWarning("test host: %s", qPrintable(m_Host.lastError()));
            return false;
        }
        return true;
    }

    // The window as the screen shows it, its background included.
    Q_INVOKABLE bool screenshot(QQuickWindow* window, const QString& path)
    {
        return window != nullptr && window->grabWindow().save(path);
    }

    Q_INVOKABLE int serverInfoRequests() { return m_Host.requestsFor("serverinfo").size(); }

    // The bound of a wait for something that must come.
    Q_INVOKABLE int deadline() const { return TestDeadline::ms(); }

private:
    QString m_IniPath;
    FakeCameraSystem& m_Cameras;
    TestHostProcess m_Host;
};

int main(int argc, char** argv)
{
    // Two cameras for the camera choices.
    FakeCameraSystem cameras;
    for (const auto& [id, name] : { std::pair<QByteArray, QString>{ "/dev/video0", "Front camera" },
                                    std::pair<QByteArray, QString>{ "/dev/video2", "USB camera" } }) {
        FakeCameraSystem::Device device = FakeCameraSystem::camera(id, QSize(1280, 720));
        device.info.description = name;
        cameras.devices.append(device);
    }
    std::unique_ptr<SettingsFixture> fixture;
    QuickTestSetup setup(QStringLiteral("settingsview"));
    setup.onEngine = [&fixture](QQmlContext* context) {
        context->setContextProperty(QStringLiteral("initialView"), ScreenIndex::screenUrl(QStringLiteral("PcView")).toString());
        context->setContextProperty(QStringLiteral("fixture"), fixture.get());
        context->setContextProperty(QStringLiteral("themeName"), qEnvironmentVariable("SETTINGSVIEW_THEME"));
    };
    return runQuickTestOnXvfb(argc, argv, "tst_settingsview", SETTINGSVIEW_QML_DIR, &setup, QSize(1920, 1080),
                              [&](PortableSettingsFixture& store) {
                                  QSettings settings;
                                  settings.setValue("interfacetheme",
                                                    qEnvironmentVariable("SETTINGSVIEW_THEME") == QLatin1String("modern") ? 1 : 0);
                                  // Polls every half second, so a quiet host log is soon seen.
                                  PcMonitorThread::setPauseSteps(5);
                                  fixture = std::make_unique<SettingsFixture>(store.iniPath(), cameras);
                              });
}

#include "tst_settingsview.moc"
