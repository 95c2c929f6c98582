#include "nvhttp.h"
#include "identitymanager.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaEnum>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QSslSocket>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>
#include <QXmlStreamReader>
#include <QtDebug>
#include <QtEndian>

#include <chrono>
#include <cstring>
#include <stdexcept>

static constexpr quint16 k_DefaultHttpsPort = 47984;
static constexpr int k_ServerInfoTimeoutMs = 5000;
static constexpr int k_FastFailTimeoutMs = 2000;
static constexpr int k_AppListTimeoutMs = 5000;
static constexpr int k_LaunchTimeoutMs = 120000;
static constexpr int k_QuitTimeoutMs = 30000;
static constexpr int k_BoxArtTimeoutMs = 5000;
static constexpr int k_CancelPollMs = 25;
static constexpr int k_StatusCertMismatch = 401;
static constexpr int k_StatusStillRunning = 599;

// Marks a reply whose TLS peer was not the pinned certificate.
static const char* const k_PinMismatchProperty = "corvantisPinMismatch";

// Query keys whose values never reach the log. The pairing salt and challenges are among them:
// together they would let a logged PIN be brute-forced offline.
static const char* const k_SecretQueryKeys[] = { "rikey", "phrase", "clientpairingsecret",
                                                 "salt", "clientchallenge", "serverchallengeresp" };

// Launch reply elements that carry channel secrets.
static const char* const k_SecretReplyTags[] = { "CameraSession", "ClipboardSession" };

static const char* const k_HdrLaunchArguments =
    "&hdrMode=1&clientHdrCapVersion=0&clientHdrCapSupportedFlagsInUint32=0"
    "&clientHdrCapMetaDataId=NV_STATIC_METADATA_TYPE_1&clientHdrCapDisplayData=0x0x0x0x0x0x0x0x0x0x0";

static constexpr int k_VideoFormatGroup10Bit = 0xAA00;

void RequestCancellation::cancel()
{
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Cancelled.store(true);
    }
    m_Changed.notify_all();
}

bool RequestCancellation::isCancelled() const
{
    return m_Cancelled.load();
}

bool RequestCancellation::wait(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    return m_Changed.wait_until(lock, deadline, [this] { return m_Cancelled.load(); });
}

GfeHttpResponseException::GfeHttpResponseException(int statusCode, const QString& message)
    : m_StatusCode(statusCode),
      m_StatusMessage(message),
      m_StatusMessageLatin1(message.toLatin1())
{
}

GfeHttpResponseException::~GfeHttpResponseException() = default;

const char* GfeHttpResponseException::what() const noexcept
{
    return m_StatusMessageLatin1.constData();
}

const char* GfeHttpResponseException::getStatusMessage() const
{
    return m_StatusMessageLatin1.constData();
}

int GfeHttpResponseException::getStatusCode() const
{
    return m_StatusCode;
}

QString GfeHttpResponseException::statusMessage() const
{
    return m_StatusMessage;
}

QString GfeHttpResponseException::toQString() const
{
    return m_StatusMessage + " (Error " + QString::number(m_StatusCode) + ")";
}

QtNetworkReplyException::QtNetworkReplyException(QNetworkReply::NetworkError error,
                                                 const QString& errorText)
    : m_Error(error),
      m_ErrorText(errorText),
      m_ErrorTextLatin1(errorText.toLatin1())
{
}

QtNetworkReplyException::~QtNetworkReplyException() = default;

const char* QtNetworkReplyException::what() const noexcept
{
    return m_ErrorTextLatin1.constData();
}

const char* QtNetworkReplyException::getErrorText() const
{
    return m_ErrorTextLatin1.constData();
}

QNetworkReply::NetworkError QtNetworkReplyException::getError() const
{
    return m_Error;
}

QString QtNetworkReplyException::toQString() const
{
    return m_ErrorText + " (Error " + QString::number(static_cast<int>(m_Error)) + ")";
}

NvHTTP::NvHTTP(NvAddress address, quint16 httpsPort, QSslCertificate serverCert)
    : m_ServerCert(serverCert)
{
    m_BaseUrlHttp.setScheme("http");
    m_BaseUrlHttps.setScheme("https");

    setAddress(address);
    setHttpsPort(httpsPort);

    // Hosts live on the local network or a VPN; a system proxy would only get in the way.
    m_Nam.setProxy(QNetworkProxy::NoProxy);

    connect(&m_Nam, &QNetworkAccessManager::sslErrors, this, &NvHTTP::handleSslErrors);
}

NvHTTP::NvHTTP(NvComputer* computer)
    : NvHTTP(computer->activeAddress, computer->activeHttpsPort, computer->serverCert)
{
    m_ServerUuid = computer->uuid;
}

NvHTTP::~NvHTTP() = default;

void NvHTTP::setServerCert(const QSslCertificate& serverCert)
{
    m_ServerCert = serverCert;
}

void NvHTTP::setAddress(const NvAddress& address)
{
    m_Address = address;
    m_BaseUrlHttp.setHost(address.address());
    m_BaseUrlHttps.setHost(address.address());
    m_BaseUrlHttp.setPort(address.port());
}

void NvHTTP::setHttpsPort(quint16 port)
{
    m_BaseUrlHttps.setPort(port);
}

void NvHTTP::setCancellation(std::shared_ptr<RequestCancellation> cancellation)
{
    m_Cancellation = std::move(cancellation);
}

NvAddress NvHTTP::address() const
{
    return m_Address;
}

QSslCertificate NvHTTP::serverCert() const
{
    return m_ServerCert;
}

quint16 NvHTTP::httpPort() const
{
    return static_cast<quint16>(m_BaseUrlHttp.port());
}

quint16 NvHTTP::httpsPort() const
{
    return static_cast<quint16>(m_BaseUrlHttps.port());
}

void NvHTTP::checkCancelled() const
{
    if (m_Cancellation && m_Cancellation->isCancelled()) {
        throw QtNetworkReplyException(QNetworkReply::OperationCanceledError,
                                      tr("Pairing cancelled"));
    }
}

QString NvHTTP::getServerInfo(NvLogLevel logLevel, bool fastFail)
{
    int timeoutMs = fastFail ? k_FastFailTimeoutMs : k_ServerInfoTimeoutMs;
    QString serverInfo;

    if (!m_ServerCert.isNull() && httpsPort() != 0) {
        try {
            serverInfo = openConnectionToString(m_BaseUrlHttps, "serverinfo", QString(),
                                                timeoutMs, logLevel);
            verifyResponseStatus(serverInfo);
        }
        catch (const GfeHttpResponseException& e) {
            if (e.getStatusCode() != k_StatusCertMismatch) {
                throw;
            }

            // Unpaired (or re-keyed) host: plain HTTP still tells us its state.
            serverInfo = openConnectionToString(m_BaseUrlHttp, "serverinfo", QString(),
                                                timeoutMs, logLevel);
            verifyResponseStatus(serverInfo);
        }
        return serverInfo;
    }

    serverInfo = openConnectionToString(m_BaseUrlHttp, "serverinfo", QString(),
                                        timeoutMs, logLevel);
    verifyResponseStatus(serverInfo);

    bool ok = false;
    uint port = getXmlString(serverInfo, "HttpsPort").toUInt(&ok);
    if (!ok || port == 0 || port > 65535) {
        port = k_DefaultHttpsPort;
    }
    setHttpsPort(static_cast<quint16>(port));

    if (!m_ServerCert.isNull()) {
        return getServerInfo(logLevel, fastFail);
    }
    return serverInfo;
}

int NvHTTP::getCurrentGame(const QString& serverInfo)
{
    QString serverState = getXmlString(serverInfo, "state");
    if (!serverState.isEmpty() && serverState.endsWith("_SERVER_BUSY")) {
        return getXmlString(serverInfo, "currentgame").toInt();
    }
    return 0;
}

QList<NvDisplayMode> NvHTTP::getDisplayModeList(const QString& serverInfo)
{
    QXmlStreamReader xmlReader(serverInfo);
    QList<NvDisplayMode> modes;

    while (!xmlReader.atEnd()) {
        if (xmlReader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }

        QStringView name = xmlReader.name();
        if (name == QLatin1String("DisplayMode")) {
            modes.append(NvDisplayMode());
        }
        else if (modes.isEmpty()) {
            continue;
        }
        else if (name == QLatin1String("Width")) {
            modes.last().width = xmlReader.readElementText().toInt();
        }
        else if (name == QLatin1String("Height")) {
            modes.last().height = xmlReader.readElementText().toInt();
        }
        else if (name == QLatin1String("RefreshRate")) {
            modes.last().refreshRate = xmlReader.readElementText().toInt();
        }
    }

    return modes;
}

QList<NvApp> NvHTTP::getAppList()
{
    QString appxml = openConnectionToString(m_BaseUrlHttps, "applist", QString(),
                                            k_AppListTimeoutMs, NVLL_ERROR);
    verifyResponseStatus(appxml);

    QXmlStreamReader xmlReader(appxml);
    QList<NvApp> apps;

    auto flag = [&xmlReader]() { return xmlReader.readElementText() == QLatin1String("1"); };
    auto number = [&xmlReader]() { return xmlReader.readElementText().toInt(); };
    auto text = [&xmlReader]() { return xmlReader.readElementText(); };

    while (!xmlReader.atEnd()) {
        if (xmlReader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }

        QStringView name = xmlReader.name();
        if (name == QLatin1String("App")) {
            // Each new entry vouches for the one before it.
            if (!apps.isEmpty() && (apps.last().id == 0 || apps.last().name.isEmpty())) {
                qWarning() << "Invalid applist XML";
                throw std::runtime_error("Invalid applist XML");
            }
            apps.append(NvApp());
            continue;
        }
        if (apps.isEmpty()) {
            continue;
        }

        NvApp& app = apps.last();
        if (name == QLatin1String("AppTitle")) app.name = text();
        else if (name == QLatin1String("ID")) app.id = number();
        else if (name == QLatin1String("IsHdrSupported")) app.hdrSupported = flag();
        else if (name == QLatin1String("IsAppCollectorGame")) app.isAppCollectorGame = flag();
        else if (name == QLatin1String("AppType")) app.appType = text();
        else if (name == QLatin1String("VmId")) app.vmId = number();
        else if (name == QLatin1String("VmStatus")) app.vmStatus = text();
        else if (name == QLatin1String("VmUuid")) app.vmUuid = text();
        else if (name == QLatin1String("VmStartError")) app.vmStartError = text();
        else if (name == QLatin1String("VmGpuStateKnown")) app.vmGpuStateKnown = flag();
        else if (name == QLatin1String("VmGpuAttached")) app.vmGpuAttached = flag();
        else if (name == QLatin1String("HostGpuAvailable")) app.hostGpuAvailable = flag();
        else if (name == QLatin1String("HostGpuInUse")) app.hostGpuInUse = flag();
        else if (name == QLatin1String("GuestDetected")) app.guestDetected = flag();
        else if (name == QLatin1String("ProxyReady")) app.proxyReady = flag();
        else if (name == QLatin1String("GpuMode")) app.gpuMode = text();
        else if (name == QLatin1String("ProxyHttpsPort")) app.proxyHttpsPort = number();
        else if (name == QLatin1String("ProxyHttpPort")) app.proxyHttpPort = number();
    }

    if (xmlReader.hasError()) {
        throw std::runtime_error("Invalid applist XML");
    }

    return apps;
}

// Replaces the content of secret elements so a reply can be logged.
static QString redactReply(const QString& reply)
{
    QString redacted = reply;
    for (const char* tag : k_SecretReplyTags) {
        QRegularExpression re(QStringLiteral("(<%1(?:\\s[^>]*)?>)[^<]*(</%1\\s*>)").arg(tag));
        redacted.replace(re, QStringLiteral("\\1redacted\\2"));
    }
    return redacted;
}

void NvHTTP::startApp(const QString& verb, bool isGfe, int appId,
                      const STREAM_CONFIGURATION* streamConfig, bool sops, bool localAudio,
                      int gamepadMask, bool persistGameControllersOnDisconnect,
                      QString& rtspSessionUrl, const QString& displayMatch,
                      QString* clipboardSession, QString* cameraSession,
                      int* cameraModes, int* cameraCodecs)
{
    unsigned char aesKey[16];
    unsigned char aesIv[16];
    static_assert(sizeof(streamConfig->remoteInputAesKey) == sizeof(aesKey));
    static_assert(sizeof(streamConfig->remoteInputAesIv) == sizeof(aesIv));
    memcpy(aesKey, streamConfig->remoteInputAesKey, sizeof(aesKey));
    memcpy(aesIv, streamConfig->remoteInputAesIv, sizeof(aesIv));

    // GFE rejects explicit rates above 60; 0 asks it to pick the rate itself.
    int fps = (streamConfig->fps > 60 && isGfe) ? 0 : streamConfig->fps;
    qint32 riKeyId = qFromBigEndian<qint32>(aesIv);
    int audioConfig = streamConfig->audioConfiguration;
    int surroundAudioInfo = (audioConfig & ~0xFFFF) | ((audioConfig >> 8) & 0xFF);

    QString args;
    args += "appid=" + QString::number(appId);
    args += "&mode=" + QString::number(streamConfig->width) + "x" +
            QString::number(streamConfig->height) + "x" + QString::number(fps);
    args += "&additionalStates=1&sops=" + QString::number(sops ? 1 : 0);
    args += "&rikey=" + QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(aesKey),
                                                       sizeof(aesKey)).toHex());
    args += "&rikeyid=" + QString::number(riKeyId);
    if (streamConfig->supportedVideoFormats & k_VideoFormatGroup10Bit) {
        args += k_HdrLaunchArguments;
    }
    args += "&localAudioPlayMode=" + QString::number(localAudio ? 1 : 0);
    args += "&surroundAudioInfo=" + QString::number(surroundAudioInfo);
    args += "&remoteControllersBitmap=" + QString::number(gamepadMask);
    args += "&gcmap=" + QString::number(gamepadMask);
    args += "&gcpersist=" + QString::number(persistGameControllersOnDisconnect ? 1 : 0);
    args += QString::fromUtf8(SkGetLaunchUrlQueryParameters());
    if (!displayMatch.isEmpty()) {
        args += "&displaymatch=" + QString::fromLatin1(QUrl::toPercentEncoding(displayMatch));
    }
    if (clipboardSession != nullptr) {
        args += "&clipboard=1";
    }
    if (cameraSession != nullptr) {
        args += "&camera=1";
    }

    memset(aesKey, 0, sizeof(aesKey));

    QString response = openConnectionToString(m_BaseUrlHttps, verb, args,
                                              k_LaunchTimeoutMs, NVLL_VERBOSE);
    args.fill(QChar(0));

    qInfo().noquote() << "Launch response:" << redactReply(response);

    verifyResponseStatus(response);

    rtspSessionUrl = getXmlString(response, "sessionUrl0");

    if (cameraSession != nullptr) {
        if (getXmlString(response, "CameraProtocol") == QLatin1String("1")) {
            *cameraSession = getXmlString(response, "CameraSession");
        }
        else {
            *cameraSession = QString();
        }
    }

    if (cameraModes != nullptr) {
        QString modes = getXmlString(response, "CameraModes");
        bool ok = false;
        uint value = modes.toUInt(&ok);
        if (modes.isEmpty()) {
            *cameraModes = -1;
        }
        else {
            *cameraModes = ok ? static_cast<int>(value & 0x3F) : 0;
        }
    }

    if (cameraCodecs != nullptr) {
        QString codecs = getXmlString(response, "CameraCodecs");
        bool ok = false;
        uint value = codecs.toUInt(&ok);
        if (codecs.isEmpty()) {
            *cameraCodecs = 1;
        }
        else if (ok && value <= 7) {
            *cameraCodecs = (value & 1) ? static_cast<int>(value) : 0;
        }
        else {
            *cameraCodecs = 0;
        }
    }

    if (clipboardSession != nullptr) {
        if (getXmlString(response, "ClipboardProtocol") == QLatin1String("1")) {
            QString session = getXmlString(response, "ClipboardSession");
            *clipboardSession = session.isEmpty() ? QStringLiteral("invalid") : session;
        }
        else {
            *clipboardSession = QString();
        }
    }
}

void NvHTTP::quitApp()
{
    QString response = openConnectionToString(m_BaseUrlHttps, "cancel", QString(),
                                              k_QuitTimeoutMs, NVLL_VERBOSE);
    qInfo().noquote() << "Quit response:" << response;
    verifyResponseStatus(response);

    // The host may report success while the game keeps running.
    if (getCurrentGame(getServerInfo(NVLL_ERROR)) != 0) {
        throw GfeHttpResponseException(k_StatusStillRunning, "");
    }
}

QImage NvHTTP::getBoxArt(int appId)
{
    QNetworkReply* reply = openConnection(m_BaseUrlHttp, "appasset",
                                          "appid=" + QString::number(appId) +
                                              "&AssetType=2&AssetIdx=0",
                                          k_BoxArtTimeoutMs, NVLL_VERBOSE);
    QImage image = QImage::fromData(reply->readAll());
    delete reply;
    return image;
}

void NvHTTP::probeHttpsServerCert(int timeoutMs)
{
    checkCancelled();

    // Trust on first use: the probe only wants to see which certificate the host presents.
    QSslSocket socket;
    QSslConfiguration sslConfig = QSslConfiguration::defaultConfiguration();
    sslConfig.setPeerVerifyMode(QSslSocket::VerifyNone);
    socket.setSslConfiguration(sslConfig);
    socket.setProxy(QNetworkProxy::NoProxy);

    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QTimer cancelPoll;

    connect(&socket, &QSslSocket::encrypted, &loop, &QEventLoop::quit);
    connect(&socket, &QSslSocket::disconnected, &loop, &QEventLoop::quit);
    connect(&socket, &QSslSocket::errorOccurred, &loop, &QEventLoop::quit);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (m_Cancellation) {
        connect(&cancelPoll, &QTimer::timeout, &loop, [this, &loop]() {
            if (m_Cancellation->isCancelled()) {
                loop.quit();
            }
        });
        cancelPoll.start(k_CancelPollMs);
    }

    socket.connectToHostEncrypted(m_BaseUrlHttps.host(), httpsPort());
    timeout.start(timeoutMs);
    if (!socket.isEncrypted()) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    checkCancelled();

    if (!socket.isEncrypted()) {
        throw QtNetworkReplyException(QNetworkReply::UnknownNetworkError, socket.errorString());
    }

    QSslCertificate peerCert = socket.peerCertificate();
    if (peerCert.isNull()) {
        throw std::runtime_error("Failed to obtain server certificate");
    }

    setServerCert(peerCert);
    socket.disconnectFromHost();
}

void NvHTTP::verifyResponseStatus(const QString& xml)
{
    QXmlStreamReader xmlReader(xml);

    while (xmlReader.readNextStartElement()) {
        if (xmlReader.name() != QLatin1String("root")) {
            continue;
        }

        // Read unsigned, then reinterpret: hosts send -1 as 4294967295.
        bool ok = false;
        uint rawCode = xmlReader.attributes().value("status_code").toUInt(&ok);
        int statusCode = ok ? static_cast<int>(rawCode) : 0;
        if (statusCode == 200) {
            return;
        }

        QString statusMessage = xmlReader.attributes().value("status_message").toString();
        if (statusCode != 401) {
            // 401 is the normal answer to an unpaired client's HTTPS request.
            qWarning() << "Request failed:" << statusCode << statusMessage;
        }
        if (statusCode == -1 && statusMessage == QLatin1String("Invalid")) {
            statusCode = 418;
            statusMessage = tr("Missing audio capture device. Reinstalling GeForce Experience should resolve this error.");
        }
        throw GfeHttpResponseException(statusCode, statusMessage);
    }

    throw GfeHttpResponseException(-1, "Malformed XML (missing root element)");
}

QString NvHTTP::getXmlString(const QString& xml, const QString& tagName)
{
    QXmlStreamReader xmlReader(xml);

    while (!xmlReader.atEnd()) {
        if (xmlReader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xmlReader.name() == tagName) {
            return xmlReader.readElementText();
        }
    }

    return QString();
}

QByteArray NvHTTP::getXmlStringFromHex(const QString& xml, const QString& tagName)
{
    QString str = getXmlString(xml, tagName);
    if (str.isEmpty()) {
        return QByteArray();
    }
    return QByteArray::fromHex(str.toLatin1());
}

QList<int> NvHTTP::parseQuad(const QString& quad)
{
    QList<int> ret;
    if (quad.isEmpty()) {
        return ret;
    }

    const QStringList parts = quad.split('.', Qt::KeepEmptyParts);
    for (const QString& part : parts) {
        ret.append(part.toInt());
    }
    return ret;
}

QString NvHTTP::openConnectionToString(const QUrl& baseUrl, const QString& command,
                                       const QString& arguments, int timeoutMs,
                                       NvLogLevel logLevel)
{
    QNetworkReply* reply = openConnection(baseUrl, command, arguments, timeoutMs, logLevel);
    QString ret = QString::fromUtf8(reply->readAll());
    delete reply;
    return ret;
}

void NvHTTP::handleSslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    if (m_ServerCert.isNull()) {
        return;
    }

    // Accept the host's self-signed certificate only when it is exactly the pinned one.
    for (const QSslError& error : errors) {
        if (m_ServerCert != error.certificate()) {
            return;
        }
    }

    reply->ignoreSslErrors(errors);
}

QNetworkReply* NvHTTP::openConnection(const QUrl& baseUrl, const QString& command,
                                      const QString& arguments, int timeoutMs,
                                      NvLogLevel logLevel)
{
    checkCancelled();

    QUrl url(baseUrl);
    url.setPath("/" + command, QUrl::DecodedMode);

    QString query = "uniqueid=" + IdentityManager::get()->getUniqueId() +
                    "&uuid=" + QString::fromLatin1(QUuid::createUuid().toRfc4122().toHex());
    if (!arguments.isEmpty()) {
        query += "&" + arguments;
    }
    url.setQuery(query, QUrl::TolerantMode);

    QNetworkRequest request(url);
    request.setSslConfiguration(IdentityManager::get()->getSslConfig());
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    QNetworkReply* reply = m_Nam.get(request);

    // A chain that validates without errors must still be the pinned certificate.
    if (!m_ServerCert.isNull()) {
        QSslCertificate pinned = m_ServerCert;
        connect(reply, &QNetworkReply::encrypted, reply, [reply, pinned]() {
            if (reply->sslConfiguration().peerCertificate() != pinned) {
                reply->setProperty(k_PinMismatchProperty, true);
                reply->abort();
            }
        });
    }

    QUrl logUrl(url);
    {
        QUrlQuery logQuery(logUrl);
        for (const char* key : k_SecretQueryKeys) {
            if (logQuery.hasQueryItem(key)) {
                logQuery.removeAllQueryItems(key);
                logQuery.addQueryItem(key, "redacted");
            }
        }
        logUrl.setQuery(logQuery);
    }
    query.fill(QChar(0));

    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);

    QTimer timeout;
    if (timeoutMs != 0) {
        timeout.setSingleShot(true);
        connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        timeout.start(timeoutMs);
    }

    QTimer cancelPoll;
    if (m_Cancellation) {
        connect(&cancelPoll, &QTimer::timeout, &loop, [this, reply, &loop]() {
            if (m_Cancellation->isCancelled()) {
                reply->abort();
                loop.quit();
            }
        });
        cancelPoll.start(k_CancelPollMs);
    }

    if (logLevel >= NVLL_VERBOSE) {
        qInfo().noquote() << "Executing request:" << logUrl.toString();
    }

    if (!reply->isFinished()) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    if (m_Cancellation && m_Cancellation->isCancelled()) {
        reply->abort();
        delete reply;
        dropConnections();
        checkCancelled();
    }

    if (!reply->isFinished()) {
        if (logLevel >= NVLL_ERROR) {
            qWarning().noquote() << "Aborting timed out request for" << logUrl.toString();
        }
        reply->abort();
    }

    if (reply->error() != QNetworkReply::NoError) {
        QNetworkReply::NetworkError error = reply->error();
        QString errorText = reply->errorString();
        bool pinMismatch = reply->property(k_PinMismatchProperty).toBool();
        delete reply;
        dropConnections();

        if (logLevel >= NVLL_ERROR) {
            qWarning() << command << "request failed with error:"
                       << (pinMismatch ? "pinned certificate mismatch"
                                       : QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));
        }

        if (pinMismatch || error == QNetworkReply::SslHandshakeFailedError) {
            throw GfeHttpResponseException(k_StatusCertMismatch, "Server certificate mismatch");
        }
        if (error == QNetworkReply::OperationCanceledError) {
            throw QtNetworkReplyException(QNetworkReply::TimeoutError, "Request timed out");
        }
        throw QtNetworkReplyException(error, errorText);
    }

    // Finished normally: nothing of it still waits on this thread.
    dropConnections();
    return reply;
}

void NvHTTP::dropConnections()
{
    // No connection or cached authentication may carry over to the next request.
    m_Nam.clearAccessCache();
    m_Nam.clearConnectionCache();
}
