/*
 * Sends requests to a streaming host over plain HTTP or HTTPS and turns its XML answers into
 * values or exceptions. Requests pass through openConnection, which builds the URL, waits in
 * awaitReply and sorts failures by type; the verify methods then judge the status inside the XML.
 * All requests share the base URLs, the pinned certificate and the cancellation flag. HTTPS needs
 * a pinned certificate and a port first: the certificate comes from the constructor, setServerCert
 * or probeHttpsServerCert, the port from setHttpsPort or a plain serverinfo answer. Transport
 * failures surface as QtNetworkReplyException, refusals by the host as GfeHttpResponseException,
 * and certificate trouble as its subclass HostCertificateException.
 */
#include "nvhttp.h"
#include "identitymanager.h"
#include "service/corvantisapihelpers.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaEnum>
#include <QNetworkProxy>
#include <QReadLocker>
#include <QRegularExpression>
#include <QSslSocket>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>
#include <QtDebug>
#include <QtEndian>

#include <chrono>
#include <cstring>
#include <stdexcept>

// Stands in when a serverinfo answer has no usable HttpsPort; see learnHttpsPort.
static constexpr quint16 k_DefaultHttpsPort = 47984;
static constexpr int k_ServerInfoTimeoutMs = 5000;
static constexpr int k_FastFailTimeoutMs = 2000;
static constexpr int k_AppListTimeoutMs = 5000;
static constexpr int k_LaunchTimeoutMs = 120000;
static constexpr int k_QuitTimeoutMs = 30000;
static constexpr int k_BoxArtTimeoutMs = 5000;
// Cancellation is a flag without a signal, so waits look at it at this interval and notice it
// after about 25 ms.
static constexpr int k_CancelPollMs = 25;
static constexpr int k_StatusUnauthorized = 401;
// Raised by quitApp itself, not read from a reply, so callers can tell a game that kept running
// from a refusal by the host.
static constexpr int k_StatusStillRunning = 599;
// The transport pauses once this much of a body waits unread, instead of buffering it all.
static constexpr qint64 k_ReadBufferBytes = 256 * 1024;

// Marks a reply whose TLS peer was not the pinned certificate.
static const char* const k_PinMismatchProperty = "corvantisPinMismatch";

// Query keys whose values never reach the log. The pairing salt and challenges are among them:
// together they would let a logged PIN be brute-forced offline.
static const char* const k_SecretQueryKeys[] = { "rikey", "phrase", "clientpairingsecret",
                                                 "salt", "clientchallenge", "serverchallengeresp" };

// Launch reply elements that carry channel secrets.
static const char* const k_SecretReplyTags[] = { "CameraSession", "ClipboardSession" };

// Appended to a query that already has parameters, hence the leading ampersand.
static const char* const k_HdrLaunchArguments =
    "&hdrMode=1&clientHdrCapVersion=0&clientHdrCapSupportedFlagsInUint32=0"
    "&clientHdrCapMetaDataId=NV_STATIC_METADATA_TYPE_1&clientHdrCapDisplayData=0x0x0x0x0x0x0x0x0x0x0";

// Bits 9, 11, 13 and 15; a stream configuration that has any one of them set gets the HDR launch
// arguments.
static constexpr int k_VideoFormatGroup10Bit = 0xAA00;

// The Latin-1 copy is a member because what() hands out a pointer into it, valid only while the
// exception lives. It is built from m_StatusMessage, so it must stay declared after that member.
// Characters outside Latin-1 are lost in the copy; text for the screen should come from
// statusMessage or toQString.
GfeHttpResponseException::GfeHttpResponseException(int statusCode, const QString& message)
    : m_StatusCode(statusCode),
      m_StatusMessage(CorvantisApiHelpers::shownMessage(message)),
      m_StatusMessageLatin1(m_StatusMessage.toLatin1())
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

// Keeps two forms of the text for the same reason as GfeHttpResponseException, with the same
// demand on the order of the members.
QtNetworkReplyException::QtNetworkReplyException(QNetworkReply::NetworkError error,
                                                 const QString& errorText)
    : m_Error(error),
      m_ErrorText(CorvantisApiHelpers::shownMessage(errorText)),
      m_ErrorTextLatin1(m_ErrorText.toLatin1())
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

// The number is Qt's own error value, not an HTTP status: a timeout ends in "(Error 4)".
QString QtNetworkReplyException::toQString() const
{
    return m_ErrorText + " (Error " + QString::number(static_cast<int>(m_Error)) + ")";
}

// The base class gets status 401, the same as a host's "not paired" answer. Code that treats the
// two differently must catch this type before GfeHttpResponseException, as getServerInfoReply
// does.
HostCertificateException::HostCertificateException(Kind kind)
    : GfeHttpResponseException(k_StatusUnauthorized, messageFor(kind)), m_Kind(kind)
{
}

HostCertificateException::Kind HostCertificateException::kind() const
{
    return m_Kind;
}

QString HostCertificateException::identityChangedMessage()
{
    return QCoreApplication::translate("NvHTTP", "The host's identity has changed: it no longer presents the certificate it was paired with. Pair it again with a PIN, or delete it.");
}

// Runs while the base class is being constructed, before m_Kind is set, so it must work from its
// argument alone.
QString HostCertificateException::messageFor(Kind kind)
{
    switch (kind) {
    case HC_NOT_PINNED:
        return QCoreApplication::translate("NvHTTP", "No certificate is pinned for this host. Pair with it first.");
    case HC_IDENTITY_CHANGED:
        return identityChangedMessage();
    case HC_HANDSHAKE_FAILED:
        break;
    }
    return QStringLiteral("Server certificate mismatch");
}

// A port of 0 means the HTTPS port is not known yet, and a null certificate means nothing is
// pinned. Both are accepted here; the request methods deal with them later.
NvHTTP::NvHTTP(NvAddress address, quint16 httpsPort, QSslCertificate serverCert)
    : m_ServerCert(serverCert)
{
    m_BaseUrlHttp.setScheme("http");
    m_BaseUrlHttps.setScheme("https");

    setAddress(address);
    setHttpsPort(httpsPort);

    // Hosts live on the local network or a VPN; a system proxy would only get in the way.
    m_Nam.setProxy(QNetworkProxy::NoProxy);
    // A redirect would let the host send our requests, certificate and secrets anywhere.
    m_Nam.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);

    // The handler has to run directly inside the signal, because ignoreSslErrors has no effect
    // once the signal has returned. A queued connection would make self-signed hosts fail.
    connect(&m_Nam, &QNetworkAccessManager::sslErrors, this, &NvHTTP::handleSslErrors);
}

// Takes a snapshot and does not keep the pointer, so later changes to the computer are not seen
// here. The lock is not recursive: a thread that holds its write lock must not call this.
NvHTTP::NvHTTP(NvComputer* computer)
    : NvHTTP(NvAddress(), 0, QSslCertificate())
{
    // Polling, the add task and pairing completion write these fields under the write lock.
    QReadLocker locker(&computer->lock);
    setAddress(computer->activeAddress);
    setHttpsPort(computer->activeHttpsPort);
    m_ServerCert = computer->serverCert;
    m_ServerUuid = computer->uuid;
}

NvHTTP::~NvHTTP() = default;

// A null certificate removes the pin, after which openConnection refuses HTTPS requests.
void NvHTTP::setServerCert(const QSslCertificate& serverCert)
{
    m_ServerCert = serverCert;
}

// The port inside the address is the HTTP one. The HTTPS URL takes over only the host and keeps
// its port, so a move to a host with another HTTPS port also needs setHttpsPort.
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

// Shared ownership lets the canceller and this object hold the flag independently. A null pointer
// turns the cancellation checks off.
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

// Called before an exchange starts and again after its wait ends, so that a cancelled exchange is
// reported as cancelled and not as a timeout or network error.
void NvHTTP::checkCancelled() const
{
    if (m_Cancellation && m_Cancellation->isCancelled()) {
        throw QtNetworkReplyException(QNetworkReply::OperationCanceledError,
                                      tr("Pairing cancelled"));
    }
}

QString NvHTTP::getServerInfo(NvLogLevel logLevel, bool fastFail)
{
    return getServerInfoReply(logLevel, fastFail).xml();
}

// Prefers the pinned HTTPS connection and uses plain HTTP in two cases: the port or certificate is
// unknown, or the host answers 401. The result may therefore come from an unauthenticated
// connection; callers that can't accept that use getPinnedServerInfoReply.
NvXmlReply NvHTTP::getServerInfoReply(NvLogLevel logLevel, bool fastFail)
{
    int timeoutMs = fastFail ? k_FastFailTimeoutMs : k_ServerInfoTimeoutMs;

    if (!m_ServerCert.isNull() && httpsPort() != 0) {
        try {
            NvXmlReply reply = openConnectionToReply(m_BaseUrlHttps, "serverinfo", QString(),
                                                     timeoutMs, logLevel);
            verifyResponseStatus(reply);
            return reply;
        }
        catch (const HostCertificateException&) {
            // This type carries 401 as well, so without its own handler a host with the wrong
            // certificate would be asked again over plain HTTP, where nothing proves who answers.
            throw;
        }
        catch (const GfeHttpResponseException& e) {
            // Only a 401 leads to the plain request. Network errors are of another type and pass
            // through both handlers, so an unreachable HTTPS port is not hidden by a working HTTP
            // one.
            if (e.getStatusCode() != k_StatusUnauthorized) {
                throw;
            }

            // The pinned host itself says we are not paired: plain HTTP still tells its state.
            NvXmlReply reply = openConnectionToReply(m_BaseUrlHttp, "serverinfo", QString(),
                                                     timeoutMs, logLevel);
            verifyResponseStatus(reply);
            return reply;
        }
    }

    NvXmlReply reply = learnHttpsPort(logLevel, timeoutMs);
    if (!m_ServerCert.isNull()) {
        // learnHttpsPort has just set a port other than 0, so the second call takes the HTTPS
        // branch and the recursion goes one level deep. The plain reply is dropped in favour of
        // the authenticated one.
        return getServerInfoReply(logLevel, fastFail);
    }
    return reply;
}

// Asks for serverinfo over plain HTTP and stores the HTTPS port it names as a side effect. The
// port is left untouched if the request or its status check throws.
NvXmlReply NvHTTP::learnHttpsPort(NvLogLevel logLevel, int timeoutMs)
{
    NvXmlReply reply = openConnectionToReply(m_BaseUrlHttp, "serverinfo", QString(),
                                             timeoutMs, logLevel);
    verifyResponseStatus(reply);

    bool ok = false;
    // A missing or non-numeric element clears ok. A value such as 70000 parses but is no port, so
    // it also ends as 47984; the cast below relies on this range check.
    uint port = reply.text("HttpsPort").toUInt(&ok);
    if (!ok || port == 0 || port > 65535) {
        port = k_DefaultHttpsPort;
    }
    setHttpsPort(static_cast<quint16>(port));
    return reply;
}

// Has no fallback to plain HTTP: a 401 or a certificate failure goes to the caller, so a returned
// reply came from the pinned host.
NvXmlReply NvHTTP::getPinnedServerInfoReply(NvLogLevel logLevel, bool fastFail)
{
    if (m_ServerCert.isNull()) {
        throw HostCertificateException(HostCertificateException::HC_NOT_PINNED);
    }
    const int timeoutMs = fastFail ? k_FastFailTimeoutMs : k_ServerInfoTimeoutMs;
    if (httpsPort() == 0) {
        // Only the port is taken from the plain answer.
        (void)learnHttpsPort(logLevel, timeoutMs);
    }
    NvXmlReply reply = openConnectionToReply(m_BaseUrlHttps, "serverinfo", QString(), timeoutMs, logLevel);
    verifyResponseStatus(reply);
    return reply;
}

int NvHTTP::getCurrentGame(const QString& serverInfo)
{
    return getCurrentGame(NvXmlReply(serverInfo));
}

// The currentgame element counts only while the state ends in "_SERVER_BUSY". With currentgame 42,
// a busy host gives 42 and one in another state gives 0; 0 also stands for a missing or
// non-numeric id.
int NvHTTP::getCurrentGame(const NvXmlReply& serverInfo)
{
    QString serverState = serverInfo.text("state");
    if (!serverState.isEmpty() && serverState.endsWith("_SERVER_BUSY")) {
        return serverInfo.text("currentgame").toInt();
    }
    return 0;
}

QList<NvDisplayMode> NvHTTP::getDisplayModeList(const QString& serverInfo)
{
    return getDisplayModeList(NvXmlReply(serverInfo));
}

// Works on the flat element list: DisplayMode opens an entry, and the Width, Height and
// RefreshRate after it fill the newest one. This relies on a parent being listed before its
// children. Elements ahead of the first DisplayMode are skipped, and a value that is not a number
// becomes 0.
QList<NvDisplayMode> NvHTTP::getDisplayModeList(const NvXmlReply& serverInfo)
{
    QList<NvDisplayMode> modes;

    for (qsizetype i = 0; i < serverInfo.elementCount(); i++) {
        const QString& name = serverInfo.elementName(i);
        if (name == QLatin1String("DisplayMode")) {
            modes.append(NvDisplayMode());
        }
        else if (modes.isEmpty()) {
            continue;
        }
        else if (name == QLatin1String("Width")) {
            modes.last().width = serverInfo.elementText(i).toInt();
        }
        else if (name == QLatin1String("Height")) {
            modes.last().height = serverInfo.elementText(i).toInt();
        }
        else if (name == QLatin1String("RefreshRate")) {
            modes.last().refreshRate = serverInfo.elementText(i).toInt();
        }
    }

    return modes;
}

// Needs the HTTPS port to be known, as it does not learn it the way getServerInfoReply does. Only
// the root status is verified here; parseAppList tests the rest of the XML and reports it with its
// own exception.
QList<NvApp> NvHTTP::getAppList()
{
    NvXmlReply reply = openConnectionToReply(m_BaseUrlHttps, "applist", QString(),
                                             k_AppListTimeoutMs, NVLL_ERROR);
    verifyRootStatus(reply);
    return parseAppList(reply);
}

namespace {

using AppFieldSetter = void (*)(NvApp&, const QString&);

// Only the exact text "1" is true; "true", "01" and an empty element are false.
bool flagText(const QString& text)
{
    return text == QLatin1String("1");
}

// The applist elements that fill a field of the application they follow. Texts are bounded:
// they are kept with the host and shown.
const QHash<QString, AppFieldSetter>& appFieldSetters()
{
    // Built once, on the first call. The lambdas capture nothing and so convert to plain function
    // pointers, and a new field needs only a new row. Names match with their exact case, and the
    // number fields become 0 when the text is not a number.
    static const QHash<QString, AppFieldSetter> s_Setters = {
        { "AppTitle", [](NvApp& a, const QString& t) { a.name = CorvantisApiHelpers::keptText(t); } },
        { "ID", [](NvApp& a, const QString& t) { a.id = t.toInt(); } },
        { "IsHdrSupported", [](NvApp& a, const QString& t) { a.hdrSupported = flagText(t); } },
        { "IsAppCollectorGame", [](NvApp& a, const QString& t) { a.isAppCollectorGame = flagText(t); } },
        { "AppType", [](NvApp& a, const QString& t) { a.appType = CorvantisApiHelpers::keptText(t); } },
        { "VmId", [](NvApp& a, const QString& t) { a.vmId = t.toInt(); } },
        { "VmStatus", [](NvApp& a, const QString& t) { a.vmStatus = CorvantisApiHelpers::keptText(t); } },
        { "VmUuid", [](NvApp& a, const QString& t) { a.vmUuid = CorvantisApiHelpers::keptText(t); } },
        { "VmStartError", [](NvApp& a, const QString& t) { a.vmStartError = CorvantisApiHelpers::shownMessage(t); } },
        { "VmGpuStateKnown", [](NvApp& a, const QString& t) { a.vmGpuStateKnown = flagText(t); } },
        { "VmGpuAttached", [](NvApp& a, const QString& t) { a.vmGpuAttached = flagText(t); } },
        { "HostGpuAvailable", [](NvApp& a, const QString& t) { a.hostGpuAvailable = flagText(t); } },
        { "HostGpuInUse", [](NvApp& a, const QString& t) { a.hostGpuInUse = flagText(t); } },
        { "GuestDetected", [](NvApp& a, const QString& t) { a.guestDetected = flagText(t); } },
        { "ProxyReady", [](NvApp& a, const QString& t) { a.proxyReady = flagText(t); } },
        { "GpuMode", [](NvApp& a, const QString& t) { a.gpuMode = CorvantisApiHelpers::keptText(t); } },
        { "ProxyHttpsPort", [](NvApp& a, const QString& t) { a.proxyHttpsPort = t.toInt(); } },
        { "ProxyHttpPort", [](NvApp& a, const QString& t) { a.proxyHttpPort = t.toInt(); } },
    };
    return s_Setters;
}

}

// Walks the elements in document order: App opens an entry, and the elements after it go through
// the setter table into the newest entry.
QList<NvApp> NvHTTP::parseAppList(const NvXmlReply& reply)
{
    const QHash<QString, AppFieldSetter>& setters = appFieldSetters();
    QList<NvApp> apps;

    for (qsizetype i = 0; i < reply.elementCount(); i++) {
        const QString& name = reply.elementName(i);
        if (name == QLatin1String("App")) {
            // Each new entry vouches for the one before it.
            if (!apps.isEmpty() && (apps.last().id == 0 || apps.last().name.isEmpty())) {
                qWarning() << "Invalid applist XML";
                throw std::runtime_error("Invalid applist XML");
            }
            // Tested before the append, so the list holds at most kMaxAppCount entries. Reaching
            // the limit ends the walk but is no error: the entries read so far are returned.
            if (apps.size() == kMaxAppCount) {
                qWarning() << "Host lists more than" << kMaxAppCount << "applications; the rest are left out";
                break;
            }
            apps.append(NvApp());
            continue;
        }
        // Elements ahead of the first App have no entry to fill.
        if (apps.isEmpty()) {
            continue;
        }
        // Unknown element names are passed over, so a host may send more fields than the table
        // lists.
        auto setter = setters.constFind(name);
        if (setter != setters.constEnd()) {
            (*setter)(apps.last(), reply.elementText(i));
        }
    }

    // Without this test, a reply cut off between two applications would pass for a shorter list.
    if (!reply.isWellFormed()) {
        throw std::runtime_error("Invalid applist XML");
    }

    return apps;
}

// Replaces the content of secret elements so a reply can be logged.
static QString redactReply(const QString& reply)
{
    QString redacted = reply;
    for (const char* tag : k_SecretReplyTags) {
        // Groups 1 and 2 keep the opening and closing tags while the text between them is
        // replaced. The optional part after the name allows attributes but not a longer name, so
        // an element whose name merely starts with CameraSession is left alone.
        QRegularExpression re(QStringLiteral("(<%1(?:\\s[^>]*)?>)[^<]*(</%1\\s*>)").arg(tag));
        redacted.replace(re, QStringLiteral("\\1redacted\\2"));
    }
    return redacted;
}

// Builds the query for a launch-type verb, sends it over the pinned HTTPS connection and fills the
// output arguments from the reply. A non-null clipboardSession or cameraSession is also what asks
// the host for that channel. The outputs are written only after the status check, so they keep
// their old values when this throws.
void NvHTTP::startApp(const QString& verb, bool isGfe, int appId,
                      const STREAM_CONFIGURATION* streamConfig, bool sops, bool localAudio,
                      int gamepadMask, bool persistGameControllersOnDisconnect,
                      QString& rtspSessionUrl, const QString& displayMatch,
                      QString* clipboardSession, QString* cameraSession,
                      int* cameraModes, int* cameraCodecs)
{
    unsigned char aesKey[16];
    unsigned char aesIv[16];
    // The copies below use the size of the local arrays, so the build must fail if the fields of
    // the configuration ever differ in length.
    static_assert(sizeof(streamConfig->remoteInputAesKey) == sizeof(aesKey));
    static_assert(sizeof(streamConfig->remoteInputAesIv) == sizeof(aesIv));
    memcpy(aesKey, streamConfig->remoteInputAesKey, sizeof(aesKey));
    memcpy(aesIv, streamConfig->remoteInputAesIv, sizeof(aesIv));

    // GFE rejects explicit rates above 60; 0 asks it to pick the rate itself.
    int fps = (streamConfig->fps > 60 && isGfe) ? 0 : streamConfig->fps;
    // The key id is the first four bytes of the IV, read as a signed big-endian number: 00 00 01
    // 02 gives 258, and FF FF FF FE gives -2. It is sent in decimal with its sign.
    qint32 riKeyId = qFromBigEndian<qint32>(aesIv);
    int audioConfig = streamConfig->audioConfiguration;
    // Keeps the upper 16 bits, moves bits 8 to 15 down into the lowest byte and drops the old
    // lowest byte. For example, 0x3F06CA becomes 0x3F0006, sent as 4128774.
    int surroundAudioInfo = (audioConfig & ~0xFFFF) | ((audioConfig >> 8) & 0xFF);

    QString args;
    args += "appid=" + QString::number(appId);
    // At 1920 by 1080 and 120 frames per second this gives 1920x1080x0 for GFE and 1920x1080x120
    // for other hosts.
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
    // No separator is added here, so the returned text must bring its own leading ampersand.
    args += QString::fromUtf8(SkGetLaunchUrlQueryParameters());
    if (!displayMatch.isEmpty()) {
        // Encoded so that reserved characters stay inside the value: "A&B" is sent as A%26B
        // instead of starting a new parameter.
        args += "&displaymatch=" + QString::fromLatin1(QUrl::toPercentEncoding(displayMatch));
    }
    if (clipboardSession != nullptr) {
        args += "&clipboard=1";
    }
    if (cameraSession != nullptr) {
        args += "&camera=1";
    }

    memset(aesKey, 0, sizeof(aesKey));

    NvXmlReply response = openConnectionToReply(m_BaseUrlHttps, verb, args,
                                                k_LaunchTimeoutMs, NVLL_VERBOSE);
    args.fill(QChar(0));

    // Logged before the status check, so a refused launch leaves its reply in the log too.
    // Redaction comes first because it needs complete closing tags to find the secrets.
    qInfo().noquote() << "Launch response:" << CorvantisApiHelpers::loggedMessage(redactReply(response.xml()));

    verifyResponseStatus(response);

    readLaunchReply(response, rtspSessionUrl, clipboardSession, cameraSession, cameraModes, cameraCodecs);
}

// Every pointer is optional, and null skips its part. Each non-null output is assigned on every
// path, so no value from an earlier launch survives.
void NvHTTP::readLaunchReply(const NvXmlReply& response, QString& rtspSessionUrl, QString* clipboardSession,
                             QString* cameraSession, int* cameraModes, int* cameraCodecs)
{
    rtspSessionUrl = response.text("sessionUrl0");

    if (cameraSession != nullptr) {
        // A session offered under any protocol other than "1" is ignored, and the empty string
        // then means no camera channel.
        if (response.text("CameraProtocol") == QLatin1String("1")) {
            *cameraSession = response.text("CameraSession");
        }
        else {
            *cameraSession = QString();
        }
    }

    // Three outcomes: -1 when the host sends no CameraModes, 0 when the text is not a number, and
    // otherwise the lowest six bits. For example, 70 becomes 6, so unknown higher bits are dropped
    // rather than refused.
    if (cameraModes != nullptr) {
        QString modes = response.text("CameraModes");
        bool ok = false;
        uint value = modes.toUInt(&ok);
        if (modes.isEmpty()) {
            *cameraModes = -1;
        }
        else {
            *cameraModes = ok ? static_cast<int>(value & 0x3F) : 0;
        }
    }

    // A missing element counts as 1. Unlike the modes, an unknown bit refuses the whole value:
    // only 0 to 7 is considered, and bit 0 must be set. So 5 stays 5, while 6, 9 and text that is
    // not a number give 0.
    if (cameraCodecs != nullptr) {
        QString codecs = response.text("CameraCodecs");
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

    // Keeps two cases apart: an empty string means the host offers no clipboard under protocol
    // "1", while "invalid" means it announced the protocol but sent no session.
    if (clipboardSession != nullptr) {
        if (response.text("ClipboardProtocol") == QLatin1String("1")) {
            QString session = response.text("ClipboardSession");
            *clipboardSession = session.isEmpty() ? QStringLiteral("invalid") : session;
        }
        else {
            *clipboardSession = QString();
        }
    }
}

// Returns normally only after a second request shows that no game is running. That request can
// throw as well, so an exception does not prove that the game is still running.
void NvHTTP::quitApp()
{
    NvXmlReply response = openConnectionToReply(m_BaseUrlHttps, "cancel", QString(),
                                                k_QuitTimeoutMs, NVLL_VERBOSE);
    qInfo().noquote() << "Quit response:" << CorvantisApiHelpers::loggedMessage(response.xml());
    verifyResponseStatus(response);

    // The host may report success while the game keeps running.
    if (getCurrentGame(getServerInfoReply(NVLL_ERROR)) != 0) {
        // The message is empty, so callers have to recognise this case by its status code.
        throw GfeHttpResponseException(k_StatusStillRunning, "");
    }
}

// Uses plain HTTP and so works without a pinned certificate. Bytes that are no readable image give
// a null QImage, while network failures throw.
QImage NvHTTP::getBoxArt(int appId)
{
    return QImage::fromData(openConnection(m_BaseUrlHttp, "appasset",
                                           "appid=" + QString::number(appId) +
                                               "&AssetType=2&AssetIdx=0",
                                           k_BoxArtTimeoutMs, NVLL_VERBOSE, kMaxImageReplyBytes));
}

// Performs only a TLS handshake, without an HTTP request, and then pins whatever certificate the
// host showed. From then on this object's HTTPS requests accept that certificate alone. The
// address and HTTPS port must be set beforehand; on failure the former pin stays.
void NvHTTP::probeHttpsServerCert(int timeoutMs)
{
    checkCancelled();

    // Trust on first use: the probe only wants to see which certificate the host presents.
    QSslSocket socket;
    QSslConfiguration sslConfig = QSslConfiguration::defaultConfiguration();
    sslConfig.setPeerVerifyMode(QSslSocket::VerifyNone);
    socket.setSslConfiguration(sslConfig);
    socket.setProxy(QNetworkProxy::NoProxy);

    // Turns the signal-driven socket into a blocking call. Success, failure, timeout, cancellation
    // and application exit all just end the loop, so the state is examined afterwards to learn
    // which one it was.
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QTimer cancelPoll;

    connect(&socket, &QSslSocket::encrypted, &loop, &QEventLoop::quit);
    connect(&socket, &QSslSocket::disconnected, &loop, &QEventLoop::quit);
    connect(&socket, &QSslSocket::errorOccurred, &loop, &QEventLoop::quit);
    if (QCoreApplication* app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
    }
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
    // A quit before exec has no effect, so a handshake that is already complete must not enter the
    // loop.
    if (!socket.isEncrypted()) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    // Comes before the encryption test; otherwise a cancelled probe would be reported as a network
    // error.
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
    verifyResponseStatus(NvXmlReply(xml));
}

// The root status is judged first, so a refusal by the host keeps its own code and message even if
// the XML breaks further on.
void NvHTTP::verifyResponseStatus(const NvXmlReply& reply)
{
    verifyRootStatus(reply);

    // A good start proves nothing about the rest: a mismatched tag or a body cut short by
    // broken chunk framing must not pass for a whole reply.
    if (!reply.isWellFormed()) {
        qWarning() << "Request failed: broken XML after the root element:"
                   << CorvantisApiHelpers::loggedMessage(reply.errorString());
        throw GfeHttpResponseException(-1, "Malformed XML (broken after the root element)");
    }
}

// Returns only for status 200. Code -1 marks a reply without a root element, which is no status
// the host sent.
void NvHTTP::verifyRootStatus(const NvXmlReply& reply)
{
    if (!reply.hasRoot()) {
        throw GfeHttpResponseException(-1, "Malformed XML (missing root element)");
    }

    int statusCode = reply.statusCode();
    if (statusCode == 200) {
        return;
    }

    QString statusMessage = CorvantisApiHelpers::shownMessage(reply.statusMessage());
    if (statusCode != k_StatusUnauthorized) {
        // 401 is the normal answer to an unpaired client's HTTPS request.
        qWarning() << "Request failed:" << statusCode << statusMessage;
    }
    // Only this exact pair is translated; -1 with any other message goes out unchanged.
    if (statusCode == -1 && statusMessage == QLatin1String("Invalid")) {
        statusCode = 418;
        statusMessage = tr("Missing audio capture device. Reinstalling GeForce Experience should resolve this error.");
    }
    throw GfeHttpResponseException(statusCode, statusMessage);
}

// Parses the whole text on each call; to read several elements, build one NvXmlReply and query
// that.
QString NvHTTP::getXmlString(const QString& xml, const QString& tagName)
{
    return NvXmlReply(xml).text(tagName);
}

QByteArray NvHTTP::getXmlStringFromHex(const QString& xml, const QString& tagName)
{
    return NvXmlReply(xml).hexBytes(tagName);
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
    return QString::fromUtf8(openConnection(baseUrl, command, arguments, timeoutMs, logLevel,
                                            kMaxXmlReplyBytes));
}

// Broken XML is not reported here but stays recorded in the reply, so the caller has to run a
// verify method before using the values.
NvXmlReply NvHTTP::openConnectionToReply(const QUrl& baseUrl, const QString& command,
                                         const QString& arguments, int timeoutMs,
                                         NvLogLevel logLevel)
{
    return NvXmlReply(openConnectionToString(baseUrl, command, arguments, timeoutMs, logLevel));
}

// Without an HTTP answer the status attribute is absent and reads as 0, which leaves the text
// without a prefix. Must be called before the reply is deleted.
QString NvHTTP::failureText(const QNetworkReply* reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString text = CorvantisApiHelpers::replyFailureText(reply);
    if (status >= 300) {
        // Cut again: the status in front may push the phrase past what is shown.
        return CorvantisApiHelpers::shownMessage(QStringLiteral("HTTP %1 %2").arg(status).arg(text));
    }
    return text;
}

// The mark is set by handleSslErrors or guardPinnedCertificate. An unmarked reply has no such
// property, which reads as false.
bool NvHTTP::isPinMismatch(const QNetworkReply* reply)
{
    return reply->property(k_PinMismatchProperty).toBool();
}

// Every reported error must concern the pinned certificate; a single other one leaves them all in
// force, and the handshake fails. An error that names no certificate also refuses the connection
// but sets no mark, so openConnection reports a failed handshake instead of a changed identity.
void NvHTTP::handleSslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    if (m_ServerCert.isNull()) {
        return;
    }

    // Accept the host's self-signed certificate only when it is exactly the pinned one.
    for (const QSslError& error : errors) {
        if (m_ServerCert != error.certificate()) {
            if (!error.certificate().isNull()) {
                reply->setProperty(k_PinMismatchProperty, true);
            }
            return;
        }
    }

    reply->ignoreSslErrors(errors);
}

// Covers what handleSslErrors can't see: a certificate that passes the normal chain checks raises
// no errors, yet may not be the pinned one. The encrypted signal comes after the handshake and
// before the request is sent, so aborting here keeps the query from the wrong host.
void NvHTTP::guardPinnedCertificate(QNetworkReply* reply) const
{
    if (m_ServerCert.isNull()) {
        return;
    }
    // The lambda holds its own copy, so changing the pin during a request does not alter this
    // check.
    QSslCertificate pinned = m_ServerCert;
    connect(reply, &QNetworkReply::encrypted, reply, [reply, pinned]() {
        if (reply->sslConfiguration().peerCertificate() != pinned) {
            reply->setProperty(k_PinMismatchProperty, true);
            reply->abort();
        }
    });
}

// Blocks until the reply finishes, the time runs out, the request is cancelled or the application
// quits. On a timeout it neither aborts nor deletes the reply: the caller sees an unfinished reply
// and must do both. The body may then be partial.
QByteArray NvHTTP::awaitReply(QNetworkReply* reply, int timeoutMs, qint64 maxBytes,
                              bool watchCancellation, bool* tooLarge)
{
    QByteArray body;
    *tooLarge = false;
    reply->setReadBufferSize(k_ReadBufferBytes);

    QEventLoop loop;
    // The flag is set before the abort because aborting can emit signals at once, and take must
    // already ignore them.
    auto refuse = [reply, tooLarge, &body]() {
        *tooLarge = true;
        body.clear();
        reply->abort();
    };
    auto take = [reply, maxBytes, tooLarge, &body, &refuse]() {
        if (*tooLarge) {
            return;
        }
        body += reply->readAll();
        // A body of exactly maxBytes passes; one byte more is refused. The count is needed even
        // with the header check below, as a reply may lack a length or state a wrong one.
        if (body.size() > maxBytes) {
            refuse();
        }
    };
    // The loop is the context: nothing of this wait outlives it.
    connect(reply, &QNetworkReply::metaDataChanged, &loop, [reply, maxBytes, tooLarge, &refuse]() {
        bool known = false;
        // A stated length allows refusal before the body is collected.
        qlonglong length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && length > maxBytes && !*tooLarge) {
            refuse();
        }
    });
    connect(reply, &QNetworkReply::readyRead, &loop, take);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (QCoreApplication* app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
    }

    QTimer timeout;
    // A timeout of 0 means waiting without a limit.
    if (timeoutMs != 0) {
        timeout.setSingleShot(true);
        connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
        timeout.start(timeoutMs);
    }

    QTimer cancelPoll;
    if (watchCancellation && m_Cancellation) {
        connect(&cancelPoll, &QTimer::timeout, &loop, [this, reply, &loop]() {
            if (m_Cancellation->isCancelled()) {
                reply->abort();
                loop.quit();
            }
        });
        cancelPoll.start(k_CancelPollMs);
    }

    // The loop excludes user input only. Timers and other events on this thread still run, so
    // other code can be entered while a caller waits here.
    if (!reply->isFinished()) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Bytes may still be unread when the reply finishes. After a refusal, take returns at once and
    // the body stays empty.
    if (reply->isFinished()) {
        take();
    }
    return body;
}

// Sends one GET request and returns the body, or throws. It owns the reply and deletes it before
// raising any error from the exchange. The order of the checks after the wait matters:
// cancellation, excess size, timeout and a certificate mismatch can all end in an abort, which Qt
// reports as the same error.
QByteArray NvHTTP::openConnection(const QUrl& baseUrl, const QString& command,
                                  const QString& arguments, int timeoutMs,
                                  NvLogLevel logLevel, qint64 maxBytes)
{
    checkCancelled();

    // Without a pinned certificate any publicly trusted chain would pass, and with it the
    // request's secrets.
    if (baseUrl.scheme() == QLatin1String("https") && m_ServerCert.isNull()) {
        if (logLevel >= NVLL_ERROR) {
            qWarning() << command << "request refused: no certificate is pinned for the host";
        }
        throw HostCertificateException(HostCertificateException::HC_NOT_PINNED);
    }

    QUrl url(baseUrl);
    // The command is taken as literal text, so a percent sign in it would be encoded and not read
    // as an escape.
    url.setPath("/" + command, QUrl::DecodedMode);

    // Each request gets a fresh random uuid, while uniqueid identifies the client.
    QString query = "uniqueid=" + IdentityManager::get()->getUniqueId() +
                    "&uuid=" + QString::fromLatin1(QUuid::createUuid().toRfc4122().toHex());
    if (!arguments.isEmpty()) {
        query += "&" + arguments;
    }
    // Tolerant mode keeps percent escapes already in the arguments, such as those startApp makes
    // for displaymatch.
    url.setQuery(query, QUrl::TolerantMode);

    QNetworkRequest request(url);
    request.setSslConfiguration(IdentityManager::get()->getSslConfig());
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    QNetworkReply* reply = m_Nam.get(request);
    // Connected before control returns to the event loop, so the encrypted signal can't be missed.
    guardPinnedCertificate(reply);

    // Only this copy is meant for the log. The secret keys stay visible with "redacted" as their
    // value, which shows that they were sent.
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

    if (logLevel >= NVLL_VERBOSE) {
        qInfo().noquote() << "Executing request:" << logUrl.toString();
    }

    bool tooLarge = false;
    QByteArray body = awaitReply(reply, timeoutMs, maxBytes, true, &tooLarge);

    // Must come before the error handling, where the aborted reply would pass for a timeout.
    // checkCancelled throws here, so the reply is deleted first.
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
        // Aborting finishes the reply with OperationCanceledError, which is turned into a timeout
        // further down.
        reply->abort();
    }

    // Everything needed from the reply is read now, since it is deleted a few lines below.
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = failureText(reply);
    const bool pinMismatch = isPinMismatch(reply);
    const int httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    delete reply;
    dropConnections();

    // Tested before the network error because refusing a large body aborts the reply, which would
    // otherwise be reported as a timeout.
    if (tooLarge) {
        if (logLevel >= NVLL_ERROR) {
            qWarning() << command << "request failed: the reply exceeds" << maxBytes << "bytes";
        }
        throw QtNetworkReplyException(QNetworkReply::ProtocolFailure,
                                      tr("The host's reply is larger than %1 MiB.")
                                          .arg(maxBytes / (1024 * 1024)));
    }

    if (error != QNetworkReply::NoError) {
        if (logLevel >= NVLL_ERROR) {
            qWarning() << command << "request failed with error:"
                       << (pinMismatch ? "pinned certificate mismatch"
                                       : QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));
        }

        // Comes first because a mismatch can appear as either error below: guardPinnedCertificate
        // leaves a cancelled reply, handleSslErrors a failed handshake.
        if (pinMismatch) {
            throw HostCertificateException(HostCertificateException::HC_IDENTITY_CHANGED);
        }
        if (error == QNetworkReply::SslHandshakeFailedError) {
            throw HostCertificateException(HostCertificateException::HC_HANDSHAKE_FAILED);
        }
        // Cancellation by the caller has already left this method, so what remains is the abort of
        // an unfinished reply, after the time ran out or the application began to quit.
        if (error == QNetworkReply::OperationCanceledError) {
            throw QtNetworkReplyException(QNetworkReply::TimeoutError, "Request timed out");
        }
        throw QtNetworkReplyException(error, errorText);
    }

    // Host requests never follow redirects: the target is the host or nothing.
    if (httpStatus >= 300 && httpStatus < 400) {
        if (logLevel >= NVLL_ERROR) {
            qWarning() << command << "request failed: the host answered with a redirect" << httpStatus;
        }
        throw QtNetworkReplyException(QNetworkReply::ProtocolFailure,
                                      tr("The host answered with a redirect (HTTP %1), which is not followed.")
                                          .arg(httpStatus));
    }

    return body;
}

// The next HTTPS request has to open a new TLS connection. The pin check depends on this, as a
// reused connection does not emit the encrypted signal that guardPinnedCertificate waits for.
void NvHTTP::dropConnections()
{
    // No connection or cached authentication may carry over to the next request.
    m_Nam.clearAccessCache();
    m_Nam.clearConnectionCache();
}
