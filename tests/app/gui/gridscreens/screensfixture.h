#pragma once

// What the application grid and web games screen tests need around the screens: a real Xvfb,
// portable settings with one paired host record, the simulated host serving its applications
// and box art, a loopback HTTPS catalogue whose test authority the client trusts through
// DownloadSources, and a plain loopback HTTP server for the game pages.

#include "displayservers.h"
#include "portablesettingsfixture.h"
#include "recordingwebserver.h"
#include "testhostprocess.h"
#include "testhttpsserver.h"

#include <QJsonObject>
#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>

#include <memory>

class ScreensFixture : public QObject
{
    Q_OBJECT

public:
    static const char* const k_HostUuid;

    // Starts Xvfb and points Qt (xcb) at it; before the GUI application exists.
    bool prepareDisplay(QString* error);
    // Settings, host, servers; once the application exists and before any QML engine.
    bool prepareServers(QString* error);

    // The host's application list (testhost "apps" elements) and running application.
    Q_INVOKABLE bool setHostApps(const QVariantList& apps, int currentGame);
    // How many requests of that command the host received ("cancel", "launch", "appasset").
    Q_INVOKABLE int hostRequests(const QString& command);
    Q_INVOKABLE bool clearHostRequests();
    // The host's VM simulator (testhost "vmHost", "vmFaults", "vmTimeScale") behind a web API
    // that wants the stored account and accepts a host shutdown.
    Q_INVOKABLE bool configureVms(const QVariantMap& vmHost, const QVariantMap& faults, double timeScale);
    // How many requests for that path the host's web API received.
    Q_INVOKABLE int webApiRequests(const QString& path);
    // The host's web-interface account in the credential store, or none.
    Q_INVOKABLE bool setStoredCredentials(bool stored);
    // The catalogue's answer: "ok" (with body), "status" (code, body) or "stall".
    Q_INVOKABLE void setCatalogue(const QString& kind, const QString& body, int status = 200);
    Q_INVOKABLE int catalogueRequests() const;
    Q_INVOKABLE QString gamePageUrl(const QString& path) const;
    Q_INVOKABLE int gamePageRequests() const;
    // A key press and release sent to the window the item is in (the test's own window is
    // another one).
    Q_INVOKABLE void keyClick(QQuickItem* item, int key);
    // Saves the item's window under build/test-artifacts/gridscreens/<name>.png.
    Q_INVOKABLE bool screenshot(QQuickItem* item, const QString& name);

private:
    XvfbServer m_Xvfb;
    std::unique_ptr<PortableSettingsFixture> m_Store;
    std::unique_ptr<TestHostProcess> m_Host;
    std::unique_ptr<TestHttpsServer> m_Catalogue;
    std::unique_ptr<RecordingWebServer> m_GamePages;
};
