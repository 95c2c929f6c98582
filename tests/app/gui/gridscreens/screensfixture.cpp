/*
 * Builds the surroundings of the grid and web games screens, then lets the cases change what the
 * servers answer and count what the client asked of them. prepareDisplay comes before the GUI
 * application, prepareServers after it, and the other methods need both. prepareServers ties the
 * two sides together: it starts a server, then writes its address, certificate or authority where
 * the client looks for it. From then on the client's behaviour shows in the request counters and
 * screenshots.
 */
#include "screensfixture.h"

#include "backend/credentials/securestore.h"
#include "backend/nvcomputer.h"
#include "backend/pcmonitorthread.h"
#include "settings/downloadsources.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QSettings>
#include <QTest>

// The simulated host, the saved host record and the stored credentials all use this id; if one
// differed, the client would not connect them with each other.
const char* const ScreensFixture::k_HostUuid = "30303030-bbbb-4000-8000-000000000030";

namespace {

// Used both for the account the host's web API wants and for the one put into the credential
// store, so stored credentials are accepted.
const QString k_WebUser = QStringLiteral("sunshine");
const QString k_WebPassword = QStringLiteral("test-password");

// The title changes to "Loopback Game ready" as the script's last step, so it tells that the whole
// script ran. A canvas with WebGL 2 is filled with one colour and window.webgl2 records whether it
// was available; typed keys are appended to the text, where a test can read them.
const QByteArray k_GamePage =
    "<!doctype html><html><head><title>Loopback Game</title></head>"
    "<body style='margin:0;background:#1b5e20;color:white;font:32px sans-serif'>"
    "<canvas id='c' width='320' height='200'></canvas><p id='keys'>Keys:</p>"
    "<script>"
    "const gl = document.getElementById('c').getContext('webgl2');"
    "if (gl) { gl.clearColor(0.9, 0.6, 0.1, 1); gl.clear(gl.COLOR_BUFFER_BIT); }"
    "window.webgl2 = !!gl;"
    "document.addEventListener('keydown', function(e) { document.getElementById('keys').textContent += ' ' + e.key; });"
    // The renderer drops input until it draws frames; two frames in, keys are handled.
    "window.inputReady = false;"
    "requestAnimationFrame(function() { requestAnimationFrame(function() { window.inputReady = true; }); });"
    // Frames drawn so far, for the test's log.
    "window.framesDrawn = 0;"
    "requestAnimationFrame(function tick() { window.framesDrawn++; requestAnimationFrame(tick); });"
    "document.title = 'Loopback Game ready';"
    "</script></body></html>";

// A tile image of the size hosts send, with the application's initial painted on it.
QString boxArtBase64(QColor colour, const QString& text)
{
    QImage image(300, 400, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(140);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    // The painter has to let go of the image before it is saved.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The image travels inside the host's JSON configuration, which holds only text; Base64 is
    // plain ASCII, so the Latin-1 conversion loses nothing.
    return QString::fromLatin1(bytes.toBase64());
}

}

bool ScreensFixture::prepareDisplay(QString* error)
{
    return useXvfbForThisProcess(m_Xvfb, QSize(1440, 960), error);
}

bool ScreensFixture::prepareServers(QString* error)
{
    // Comes first because the QSettings writes further down must land in the test's own store.
    m_Store = std::make_unique<PortableSettingsFixture>();
    if (!m_Store->isValid()) {
        *error = "no portable settings";
        return false;
    }
    m_Store->keepDownloadsOnLoopback();

    m_Catalogue = std::make_unique<TestHttpsServer>();
    if (!m_Catalogue->start()) {
        *error = "the catalogue server did not start";
        return false;
    }
    // The catalogue's certificate comes from a test authority, so the client needs this and the
    // base URL below to fetch from it.
    DownloadSources::setExtraCaCertificates({ TestHttpsServer::caCertificate() });
    QSettings().setValue(DownloadSources::baseUrlKey(DownloadSources::DS_WEB_GAMES), m_Catalogue->baseUrl().toString());

    m_GamePages = std::make_unique<RecordingWebServer>();
    if (!m_GamePages->start(QHostAddress::LocalHost)) {
        *error = "the game page server did not start";
        return false;
    }
    m_GamePages->setPage("text/html; charset=utf-8", k_GamePage);

    m_Host = std::make_unique<TestHostProcess>();
    // The box art is keyed by application id, so only applications given to setHostApps with the
    // ids 1, 2 and 3 have a picture here.
    const QJsonObject config {
        { "uuid", QString::fromLatin1(k_HostUuid) },
        { "hostname", "Living Room" },
        { "mac", "" },
        { "pairStatus", 1 },
        { "boxArt", QJsonObject { { "1", boxArtBase64(QColor("#1565c0"), "D") },
                                  { "2", boxArtBase64(QColor("#6a1b9a"), "S") },
                                  { "3", boxArtBase64(QColor("#c62828"), "R") } } },
    };
    if (!m_Host->start("sunshine", config)) {
        *error = m_Host->lastError();
        return false;
    }

    // Written only now because ports and certificate are known once the host runs. With the host's
    // certificate in the record, the client finds an already paired host and no pairing is needed.
    NvComputer record;
    record.uuid = QString::fromLatin1(k_HostUuid);
    record.name = "Living Room";
    record.manualAddress = NvAddress(m_Host->address(), m_Host->httpPort());
    record.serverCert = m_Host->certificate();
    QSettings settings;
    settings.beginWriteArray("hosts");
    settings.setArrayIndex(0);
    record.serialize(settings, true);
    // No size was given to beginWriteArray, so endArray stores it from the highest index used:
    // index 0 gives a size of 1.
    settings.endArray();
    settings.sync();

    // Polls (and app list fetches) come quickly, so host changes reach the grid in seconds.
    PcMonitorThread::setPauseSteps(2);
    return true;
}

bool ScreensFixture::setHostApps(const QVariantList& apps, int currentGame)
{
    // Both values go out in one call, so the host does not show a new list with the old running
    // application. A currentGame of 0 means that nothing runs.
    return m_Host->configure({ { "apps", QJsonArray::fromVariantList(apps) }, { "currentGame", currentGame } });
}

bool ScreensFixture::configureVms(const QVariantMap& vmHost, const QVariantMap& faults, double timeScale)
{
    const QJsonObject webApi { { "user", k_WebUser }, { "password", k_WebPassword },
                               { "reply", QJsonObject { { "status", true } } } };
    return m_Host->configure({ { "webApi", webApi }, { "vmHost", QJsonObject::fromVariantMap(vmHost) },
                               { "vmFaults", QJsonObject::fromVariantMap(faults) }, { "vmTimeScale", timeScale } });
}

int ScreensFixture::webApiRequests(const QString& path)
{
    int count = 0;
    // The host keeps the requests of all its listeners in one list, so both listener and path are
    // compared. The path must match exactly: a longer path below it is not counted.
    for (const QJsonValue& value : m_Host->requests()) {
        const QJsonObject request = value.toObject();
        if (request.value("listener").toString() == "webapi" && request.value("path").toString() == path) {
            count++;
        }
    }
    return count;
}

bool ScreensFixture::setStoredCredentials(bool stored)
{
    const QString uuid = QString::fromLatin1(k_HostUuid);
    if (!stored) {
        // The result is that of the store, so a case can tell a failed change from one that took
        // effect.
        return SecureStore::clearCredentials(uuid, SecureStore::SunshineAuth);
    }
    return SecureStore::setCredentials(uuid, SecureStore::SunshineAuth, { k_WebUser, k_WebPassword }, false);
}

int ScreensFixture::hostRequests(const QString& command)
{
    return int(m_Host->requestsFor(command).size());
}

bool ScreensFixture::clearHostRequests()
{
    // Call it right before the action under test, so that the counts afterwards belong to that
    // action alone.
    return m_Host->clearRequests();
}

void ScreensFixture::setCatalogue(const QString& kind, const QString& body, int status)
{
    // Only "stall" and "status" are told apart; any other kind, "ok" included, answers with the
    // body as JSON. The status argument counts for "status" alone, and "stall" ignores the body
    // too.
    TestHttpsServer::Response response = kind == QLatin1String("stall") ? TestHttpsServer::stall()
                                         : kind == QLatin1String("status") ? TestHttpsServer::status(status, body.toUtf8())
                                                                           : TestHttpsServer::ok(body.toUtf8(), "application/json");
    m_Catalogue->setResponse("/manifest.json", response);
}

int ScreensFixture::catalogueRequests() const
{
    return m_Catalogue->requestCount();
}

QString ScreensFixture::gamePageUrl(const QString& path) const
{
    return m_GamePages->url(path).toString();
}

int ScreensFixture::gamePageRequests() const
{
    return m_GamePages->requestCount();
}

void ScreensFixture::keyClick(QQuickItem* item, int key)
{
    // The key goes to the item's window, which hands it to whatever holds the focus there, not
    // necessarily to this item. Without an item or a window nothing is sent, and the caller is not
    // told.
    if (item != nullptr && item->window() != nullptr) {
        QTest::keyClick(item->window(), Qt::Key(key));
    }
}

bool ScreensFixture::screenshot(QQuickItem* item, const QString& name)
{
    const QString dir = QStringLiteral(CORVANTIS_BINARY_DIR "/test-artifacts/gridscreens");
    QDir().mkpath(dir);
    // The checks run from left to right, so a null item or one outside a window gives false before
    // anything is grabbed. A folder that could not be made shows up as a failed save.
    return item != nullptr && item->window() != nullptr && item->window()->grabWindow().save(dir + "/" + name + ".png");
}
