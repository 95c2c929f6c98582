/*
 * Brings up a display, portable settings and a simulated host, then lets the cases steer that host
 * and read back what the dialog did to it. The order is fixed: prepareDisplay, the GUI
 * application, prepareHost, and only then the target, session and host methods, which reach
 * through m_Host and find it null before that. The record in m_Host is the shared state from which
 * targets and sessions are built.
 */
#include "dialogfixture.h"

#include "backend/displaymatch/displaymatchcontroller.h"
#include "backend/displaymatch/displaymatchtarget.h"
#include "deadline.h"
#include "streaming/session.h"

#include <QQmlEngine>

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>

const QSize DialogFixture::k_ScreenSize(1280, 800);

namespace {

// The record and the policy lookup share this id, so policy() reads the scope of the same host
// that target() describes.
const char k_HostUuid[] = "4d3f5a9e-8f3c-4b9a-9a9e-3d1c2b7a6e01";

} // namespace

bool DialogFixture::prepareDisplay(QString* error)
{
    return useXvfbForThisProcess(m_Xvfb, k_ScreenSize, error);
}

bool DialogFixture::prepareHost(QString* error)
{
    m_Store = std::make_unique<PortableSettingsFixture>();
    if (!m_Store->isValid()) {
        *error = "no portable settings";
        return false;
    }
    m_Host = std::make_unique<Host>();
    TestHostProcess& host = m_Host->process;
    if (!host.start("sunshine")) {
        *error = host.lastError();
        return false;
    }
    NvComputer& record = m_Host->record;
    record.uuid = k_HostUuid;
    record.name = "Living Room PC";
    record.activeAddress = NvAddress(host.address(), host.httpPort());
    record.activeHttpsPort = host.httpsPort();
    record.serverCert = host.certificate();
    // Any certificate but the host's, as after a re-pairing.
    QTemporaryDir dir;
    // Key and certificate are written into dir and vanish with it when the method returns;
    // otherCertificate keeps the parsed copy.
    QProcess openssl;
    openssl.setWorkingDirectory(dir.path());
    openssl.start("openssl", { "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "k.pem", "-out", "c.pem",
                               "-days", "1", "-subj", "/CN=Re-paired host" });
    openssl.waitForFinished(TestDeadline::ms());
    QFile file(dir.filePath("c.pem"));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = "openssl made no certificate";
        return false;
    }
    m_Host->otherCertificate = QSslCertificate(file.readAll());
    return !m_Host->otherCertificate.isNull();
}

QVariantMap DialogFixture::target() const
{
    return displayMatchTargetFor(&m_Host->record, QString(), false);
}

QObject* DialogFixture::newSession()
{
    NvApp app;
    app.id = 1;
    app.name = QStringLiteral("Desktop");
    // Held by C++, as a session handed over by a signal is.
    auto* session = new Session(&m_Host->record, app);
    // QML would otherwise take ownership of a parentless object returned from an invokable, and
    // its garbage collector could delete the session while it is in use.
    QQmlEngine::setObjectOwnership(session, QQmlEngine::CppOwnership);
    return session;
}

QVariantMap DialogFixture::repairedTarget() const
{
    // Works on a copy, so the pin changes in this target alone and target() keeps giving the
    // host's real certificate.
    NvComputer repaired = m_Host->record;
    repaired.serverCert = m_Host->otherCertificate;
    return displayMatchTargetFor(&repaired, QString(), false);
}

bool DialogFixture::configureHost(const QVariantMap& patch)
{
    // Merges at the top level only: a patch of "modes" keeps the other keys, but a nested object
    // such as "faults" is replaced whole.
    QJsonObject settings = m_Host->process.config().value("displayMatching").toObject();
    const QJsonObject changes = QJsonObject::fromVariantMap(patch);
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        settings[it.key()] = it.value();
    }
    return m_Host->process.configure({ { "displayMatching", settings } });
}

bool DialogFixture::resetHost()
{
    return m_Host->process.reset();
}

int DialogFixture::endpointRequests()
{
    return int(m_Host->process.requestsFor("api/display-matching").size());
}

QVariantMap DialogFixture::hostMode()
{
    // A missing key at either level gives an empty map, not an error, so a width read from it
    // comes out as 0.
    return m_Host->process.config().value("displayMatching").toObject().value("current").toObject().toVariantMap();
}

QString DialogFixture::policy() const
{
    return DisplayMatchController::policy(k_HostUuid);
}

void DialogFixture::clearSettings()
{
    // Removing a group key also removes the keys below it, so the policies of all scopes go.
    QSettings().remove("displayMatch");
}

bool DialogFixture::screenshot(QQuickWindow* window, const QString& name)
{
    const QString dir = QStringLiteral(CORVANTIS_BINARY_DIR "/test-artifacts/displaymatch");
    QDir().mkpath(dir);
    return window != nullptr && window->grabWindow().save(dir + "/" + name + ".png");
}
