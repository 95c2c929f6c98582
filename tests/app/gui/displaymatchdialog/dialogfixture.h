#pragma once

// What the display-setup dialog tests need around the dialog: a real Xvfb for Qt and SDL, the
// simulated host with its display-matching endpoint, portable settings, and the host as a
// display-match target (with variants whose pin or address changed).

#include "backend/nvcomputer.h"
#include "displayservers.h"
#include "portablesettingsfixture.h"
#include "testhostprocess.h"

#include <QObject>
#include <QQuickWindow>
#include <QVariantMap>

#include <memory>

class DialogFixture : public QObject
{
    Q_OBJECT

public:
    static const QSize k_ScreenSize;

    // Starts Xvfb and points Qt (xcb) and SDL (x11) at it; before the GUI application exists.
    bool prepareDisplay(QString* error);
    // Settings, the host; once the application exists.
    bool prepareHost(QString* error);

    // The host's display-match target as the host list would give it.
    Q_INVOKABLE QVariantMap target() const;
    // The same host after a re-pairing: another pinned certificate.
    Q_INVOKABLE QVariantMap repairedTarget() const;
    // Replaces keys of the host's "displayMatching" object.
    Q_INVOKABLE bool configureHost(const QVariantMap& patch);
    Q_INVOKABLE bool resetHost();
    Q_INVOKABLE int endpointRequests();
    Q_INVOKABLE QVariantMap hostMode();
    // The remembered policy of the host's scope.
    Q_INVOKABLE QString policy() const;
    Q_INVOKABLE void clearSettings();
    // A stream session of the host's desktop, as the application page hands to the stream
    // screen; the screen deletes it (or C++ does once it ran).
    Q_INVOKABLE QObject* newSession();
    // Saves the window under build/test-artifacts/displaymatch/<name>.png.
    Q_INVOKABLE bool screenshot(QQuickWindow* window, const QString& name);

private:
    // Made once the application exists: Qt's TLS back-end starts with the first certificate.
    struct Host
    {
        TestHostProcess process;
        NvComputer record;
        QSslCertificate otherCertificate;
    };

    XvfbServer m_Xvfb;
    std::unique_ptr<PortableSettingsFixture> m_Store;
    std::unique_ptr<Host> m_Host;
};
