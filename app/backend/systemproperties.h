#pragma once

#include <QList>
#include <QObject>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariantList>

class SystemProperties;

// Facts about the machine for the main window and the settings screen: version, window system,
// architecture, whether a browser can be opened, the client displays, video capabilities. Also
// opens web links with the desktop's URL launchers and installs the web-engine module. All but
// the display list and unmappedGamepads is worked out once, at construction, on the GUI thread.
class SystemProperties : public QObject
{
    Q_OBJECT

    friend class QuerySdlVideoThread;
    friend class RefreshDisplaysThread;

public:
    explicit SystemProperties(QObject* parent = nullptr);

    Q_PROPERTY(bool hasHardwareAcceleration MEMBER hasHardwareAcceleration CONSTANT)
    Q_PROPERTY(bool rendererAlwaysFullScreen MEMBER rendererAlwaysFullScreen CONSTANT)
    Q_PROPERTY(bool isRunningWayland MEMBER isRunningWayland CONSTANT)
    Q_PROPERTY(bool isRunningXWayland MEMBER isRunningXWayland CONSTANT)
    Q_PROPERTY(bool isWow64 MEMBER isWow64 CONSTANT)
    Q_PROPERTY(QString friendlyNativeArchName MEMBER friendlyNativeArchName CONSTANT)
    Q_PROPERTY(bool hasDesktopEnvironment MEMBER hasDesktopEnvironment CONSTANT)
    Q_PROPERTY(bool hasBrowser MEMBER hasBrowser CONSTANT)
    Q_PROPERTY(bool hasDiscordIntegration MEMBER hasDiscordIntegration CONSTANT)
    Q_PROPERTY(QString unmappedGamepads MEMBER unmappedGamepads WRITE setUnmappedGamepads NOTIFY unmappedGamepadsChanged)
    Q_PROPERTY(QSize maximumResolution MEMBER maximumResolution CONSTANT)
    Q_PROPERTY(QString versionString MEMBER versionString CONSTANT)
    Q_PROPERTY(bool supportsHdr MEMBER supportsHdr CONSTANT)
    Q_PROPERTY(bool usesMaterial3Theme MEMBER usesMaterial3Theme CONSTANT)
    Q_PROPERTY(bool shutdownSupported MEMBER shutdownSupported CONSTANT)

    Q_INVOKABLE void refreshDisplays();
    // (0, 0, width, height) of the display's native mode; null for an unknown index or a
    // display whose size was out of range.
    Q_INVOKABLE QRect getNativeResolution(int displayIndex);
    Q_INVOKABLE QRect getSafeAreaResolution(int displayIndex);
    // Hz; 0 for an unknown index.
    Q_INVOKABLE int getRefreshRate(int displayIndex);
    // The first size of a modern-theme window on the window's screen (else the primary one):
    // the available area less a margin, at most 1600 by 960; (-1, -1) without any screen.
    Q_INVOKABLE QSize getInitialModernWindowSize(QObject* window);
    Q_INVOKABLE int getDisplayCount();
    Q_INVOKABLE QString getDisplayName(int displayIndex);
    // Opens an http or https link with the first desktop launcher found; false when the text
    // is no such link or nothing could open it. A launcher that starts but then fails (exits
    // with an error within kLauncherGraceMs, as gio does without a handler) hands over to the
    // next; when every one failed so, urlOpenFailed follows.
    Q_INVOKABLE bool openUrlExternally(const QString& url);
    // Blocks until the package manager ends (at most kInstallTimeoutMs); returns the outcome text.
    Q_INVOKABLE QString installGameSupport();
    Q_INVOKABLE QString downloadGameSupport();
    Q_INVOKABLE bool isGameSupportBuiltIn();
    // The camera choices: maps with "label" and "value", the default camera (empty value) first.
    Q_INVOKABLE QVariantList getCameraDevices();

    void setUnmappedGamepads(const QString& text);

    // The launchers' environment: the process environment without what a bundled runtime sets
    // for this program only (library and plug-in paths and the like).
    static QProcessEnvironment launcherEnvironment();
    // Environment variables that launcherEnvironment() removes.
    static const QStringList& strippedLauncherVariables();

    // A launcher still running after this long is taken to have opened the link (some wait
    // for the browser they started).
    static constexpr int kLauncherGraceMs = 10000;

    static constexpr int kInstallTimeoutMs = 120000;
    // Runs the installer with another time limit (tests).
    QString installGameSupport(int timeoutMs);

    // Display sizes outside 1..kMaxDisplayDimension are not believed.
    static constexpr int kMaxDisplayDimension = 8192;
    // 59 and 60 Hz are both listed as 60, 29 and 30 as 30.
    static int normalizeRefreshRate(int hz);

    // One client display as the lists hold it.
    struct DisplayEntry
    {
        QRect nativeResolution; // null when the size is not believed
        QRect safeAreaResolution;
        int refreshRate = 0;
        QString name;
    };
    // The entry of SDL display `index` whose output reports these values: the refresh rate is
    // raised to the fastest SDL mode of exactly that size, an empty name becomes "Display N".
    // Needs SDL's video subsystem.
    static DisplayEntry describeDisplay(int index, const QSize& pixels, const QSize& safeArea, int refresh,
                                        const QString& name);

signals:
    void unmappedGamepadsChanged();
    // Every launcher that started for the link failed; the user can still open it by hand.
    void urlOpenFailed(QString url);

private:
    // Starts the first of the launchers (program and arguments) that runs; the others wait
    // for its failure.
    void startUrlLauncher(QList<QStringList> launchers, const QString& url, const QProcessEnvironment& env);
    // Runs work on a ProbeThread and waits for it, or directly where no window system runs.
    template <class ProbeThread>
    void runProbe(void (SystemProperties::*work)());
    void querySdlVideoInfo();
    void querySdlVideoInfoInternal();
    void refreshDisplaysInternal();

    bool hasHardwareAcceleration = false;
    bool rendererAlwaysFullScreen = false;
    bool isRunningWayland = false;
    bool isRunningXWayland = false;
    bool isWow64 = false;
    QString friendlyNativeArchName;
    bool hasDesktopEnvironment = false;
    bool hasBrowser = false;
    bool hasDiscordIntegration = false;
    QString unmappedGamepads;
    QSize maximumResolution = QSize(-1, -1);
    QList<QRect> monitorNativeResolutions;
    QList<QRect> monitorSafeAreaResolutions;
    QList<int> monitorRefreshRates;
    QStringList monitorNames;
    QString versionString;
    bool supportsHdr = false;
    bool usesMaterial3Theme = false;
    bool shutdownSupported = false;
};

// The decoder probe off the GUI thread, which waits for it.
class QuerySdlVideoThread : public QThread
{
    Q_OBJECT

public:
    explicit QuerySdlVideoThread(SystemProperties* me) : m_Me(me) {}

protected:
    void run() override { m_Me->querySdlVideoInfoInternal(); }

private:
    SystemProperties* m_Me;
};

// The display enumeration off the GUI thread, which waits for it.
class RefreshDisplaysThread : public QThread
{
    Q_OBJECT

public:
    explicit RefreshDisplaysThread(SystemProperties* me) : m_Me(me) {}

protected:
    void run() override { m_Me->refreshDisplaysInternal(); }

private:
    SystemProperties* m_Me;
};
