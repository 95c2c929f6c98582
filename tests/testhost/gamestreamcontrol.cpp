/*
 * Answers each GameStream request from the shared host configuration, so a key changed between two
 * requests shows in the next reply. handle() logs the request and looks up its faults; a transport
 * fault or a forced status code ends the exchange before pairing or an endpoint runs. Otherwise an
 * endpoint builds its XML, the body faults then edit that text in a fixed order, and the framing
 * faults come last. launch() and cancel() write "currentGame" back to the configuration, where
 * serverInfo() finds it.
 */
#include "gamestreamcontrol.h"

#include <QFile>
#include <QJsonArray>
#include <QUrlQuery>
#include <QUuid>

// Qt's escaping covers angle brackets, ampersands and double quotes, so the result fits element
// text as well as the double-quoted attribute in statusRoot(). The carriage return has to be
// replaced after it, or the ampersand of the reference would itself be escaped.
QByteArray xmlEscape(const QString& text)
{
    // A bare carriage return would reach the reader as a line feed.
    return text.toHtmlEscaped().replace(QLatin1Char('\r'), QLatin1String("&#xD;")).toUtf8();
}

// Only the text is escaped; the tag is written as it stands. Callers that pass configuration keys
// as tags therefore need keys that are valid XML names.
QByteArray xmlElement(const QString& tag, const QString& text)
{
    return "<" + tag.toUtf8() + ">" + xmlEscape(text) + "</" + tag.toUtf8() + ">";
}

// Gives an empty root that carries the result in its attributes. The HTTP status is a separate
// field of the response and stays with the caller.
QByteArray statusRoot(int statusCode, const QString& message)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root status_code=\"" +
           QByteArray::number(statusCode) + "\" status_message=\"" + xmlEscape(message) + "\"/>\n";
}

// How the body travels: chunked, endless, with broken framing or a false length.
static void applyFramingFaults(const QJsonObject& fault, HttpResponse& response)
{
    if (fault.value("endless").toBool()) {
        // The reply as far as its root's content, then character data that never ends.
        qsizetype end = response.body.lastIndexOf("</root>");
        // A body without the end tag, such as an image, is kept whole.
        if (end >= 0) {
            response.body.truncate(end);
        }
        response.endlessBody = true;
    }
    response.chunked = fault.value("chunked").toBool();
    response.brokenChunks = fault.value("brokenChunks").toBool();
    // Tested by presence and not by value, so a configured length of 0 is announced too.
    if (fault.contains("contentLength")) {
        response.announcedLength = fault.value("contentLength").toInteger();
    }
}

static QString queryValue(const HttpRequest& request, const QString& key)
{
    // A missing key gives an empty string. QUrlQuery leaves a plus sign as it is and does not turn
    // it into a space.
    return QUrlQuery(QString::fromLatin1(request.rawQuery)).queryItemValue(key, QUrl::FullyDecoded);
}

// Text form of a configured JSON value: 1920 gives "1920" and true gives "1". toInteger() falls
// back to 0 for a number with a fraction, so such values must be configured as strings. Null,
// arrays and objects give an empty string.
static QString valueText(const QJsonValue& v)
{
    if (v.isDouble()) {
        return QString::number(v.toInteger());
    }
    if (v.isBool()) {
        return v.toBool() ? "1" : "0";
    }
    return v.toString();
}

// The references are kept, so the configuration, log and pairing objects must outlive this one.
// The port is taken as a function because serverInfo() asks for it at each request, so it need not
// be known yet here.
GameStreamControl::GameStreamControl(HostConfig& config, RequestLog& log, PairingHost& pairing,
                                     std::function<quint16()> httpsPort)
    : m_Config(config), m_Log(log), m_Pairing(pairing), m_HttpsPort(std::move(httpsPort))
{
}

HttpResponse GameStreamControl::handle(const HttpRequest& request)
{
    // Recorded before the faults are looked at, so a request whose connection is then dropped
    // still appears in the log.
    m_Log.record(request);

    QString endpoint = request.path.mid(1);
    QJsonObject fault = m_Config.faultFor(request.listener, endpoint);

    HttpResponse response;
    // Even when this returns false it has stored the delay in the response, which is why the
    // branches below copy delayMs when they return another object.
    if (applyTransportFault(fault, response)) {
        return response;
    }
    // Decided before the endpoint runs, so a launch or cancel answered this way leaves
    // "currentGame" unchanged.
    if (fault.contains("statusCode")) {
        // Protocol errors travel inside the XML body of an HTTP 200 answer.
        QJsonValue code = fault.value("statusCode");
        // A string code goes out as written, so a status that is no number can be sent as well.
        QByteArray codeText = code.isString() ? code.toString().toUtf8()
                                              : QByteArray::number(code.toInteger());
        response.body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root status_code=\"" + codeText +
                        "\" status_message=\"" + xmlEscape(fault.value("statusMessage").toString()) +
                        "\"/>\n";
        return response;
    }

    if (endpoint == "pair") {
        HttpResponse pairing = m_Pairing.handlePair(request);
        pairing.delayMs = response.delayMs;
        return pairing;
    }
    if (endpoint == "unpair") {
        return m_Pairing.handleUnpair(request);
    }
    // Comes after pair and unpair, since a client without a pairing must still reach them.
    // Requests on the plain HTTP listener pass this check.
    if (request.listener == "https" && m_Config.flag("requirePairing") &&
        !m_Pairing.isPaired(request.clientCertSha256)) {
        response.body = statusRoot(401, "The client is not authorized. Certificate verification failed.");
        return response;
    }

    bool ok = true;
    if (endpoint == "serverinfo") {
        response.body = serverInfo(request, fault);
    }
    else if (endpoint == "applist") {
        response.body = appList();
    }
    else if (endpoint == "launch") {
        response.body = launch(request, false, &ok);
    }
    else if (endpoint == "resume") {
        response.body = launch(request, true, &ok);
    }
    else if (endpoint == "cancel") {
        response.body = cancel();
    }
    else if (endpoint == "appasset") {
        // The image skips the XML edits further down and takes only the delay and the framing
        // faults.
        HttpResponse asset = appAsset(request);
        asset.delayMs = response.delayMs;
        applyFramingFaults(fault, asset);
        return asset;
    }
    else {
        response.status = 404;
        response.contentType = "text/plain";
        response.body = "unknown endpoint\n";
        return response;
    }

    // The endpoint has already run, so its change to "currentGame" stands although its reply is
    // replaced. The switches below act on the new body.
    if (fault.contains("rawBody")) {
        response.body = fault.value("rawBody").toString().toUtf8();
    }
    if (fault.value("malformed").toBool()) {
        // Well-formed up to a mismatched end tag just before the end.
        qsizetype end = response.body.lastIndexOf("</root>");
        if (end >= 0) {
            // 7 is the length of the end tag being replaced.
            response.body.replace(end, 7, "</rooot>");
        }
        else {
            response.body += "<unclosed>";
        }
    }
    // A boolean halves the body, so 301 bytes become 150; a number is the count of bytes to keep.
    if (fault.contains("truncate")) {
        qsizetype keep = fault.value("truncate").isBool() ? response.body.size() / 2
                                                          : fault.value("truncate").toInt();
        response.body.truncate(keep);
    }
    if (fault.contains("padBytes")) {
        // Still well-formed, only large.
        QByteArray padding = "<Padding>" + QByteArray(fault.value("padBytes").toInteger(), 'x') + "</Padding>";
        // Padding follows the truncation so that it is not cut off again. If the end tag is gone
        // by now, it is appended at the end.
        qsizetype end = response.body.lastIndexOf("</root>");
        response.body.insert(end >= 0 ? end : response.body.size(), padding);
    }
    applyFramingFaults(fault, response);
    return response;
}

QString GameStreamControl::reportedUuid(const QString& listener, const QJsonObject& fault)
{
    // Compares change counts and not values, so setting the same list again also starts it from
    // the beginning.
    if (m_FaultsSeen != m_Config.changeCount("faults")) {
        m_FaultsSeen = m_Config.changeCount("faults");
        m_UuidsServed.clear();
    }
    const QJsonArray uuids = fault.value("uniqueIds").toArray();
    // Each listener has its own position. With two ids listed, HTTP gets the first, then the
    // second, then the fallback, while the first HTTPS request still gets the first id.
    const int served = m_UuidsServed.value(listener);
    if (served < uuids.size()) {
        m_UuidsServed.insert(listener, served + 1);
        return uuids.at(served).toString();
    }
    // With "wrongUuid" on, each call that gets here makes a new random id, so two answers do not
    // agree with each other either.
    return m_Config.flag("wrongUuid") ? QUuid::createUuid().toString(QUuid::WithoutBraces)
                                      : m_Config.text("uuid");
}

QByteArray GameStreamControl::serverInfo(const HttpRequest& request, const QJsonObject& fault)
{
    // Read once, so that the currentgame and state elements of one answer agree.
    int currentGame = m_Config.number("currentGame");
    QString uuid = reportedUuid(request.listener, fault);
    // Null and a missing key both mean the real port. Any other value is reported as configured,
    // even if nothing listens there.
    QJsonValue reportedHttps = m_Config.json().value("reportedHttpsPort");
    QString httpsPort = reportedHttps.isNull() || reportedHttps.isUndefined()
                            ? QString::number(m_HttpsPort())
                            : valueText(reportedHttps);

    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root status_code=\"200\">\n";
    xml += xmlElement("hostname", m_Config.text("hostname"));
    xml += xmlElement("appversion", m_Config.text("appversion"));
    xml += xmlElement("GfeVersion", m_Config.text("gfeversion"));
    xml += xmlElement("uniqueid", uuid);
    xml += xmlElement("HttpsPort", httpsPort);
    xml += xmlElement("ExternalPort", m_Config.text("externalPort"));
    xml += xmlElement("MaxLumaPixelsHEVC", m_Config.text("maxLumaPixelsHEVC"));
    xml += xmlElement("mac", m_Config.text("mac"));
    xml += xmlElement("LocalIP", m_Config.text("localIp"));
    // An empty address leaves the element out, unlike ExternalPort above, which is written even
    // when empty.
    if (!m_Config.text("externalIp").isEmpty()) {
        xml += xmlElement("ExternalIP", m_Config.text("externalIp"));
    }
    xml += xmlElement("ServerCodecModeSupport", m_Config.text("codecMask"));
    xml += "<SupportedDisplayMode>";
    const QJsonArray modes = m_Config.json().value("displayModes").toArray();
    for (const QJsonValue& mode : modes) {
        QJsonObject m = mode.toObject();
        xml += "<DisplayMode>";
        xml += xmlElement("Width", valueText(m.value("width")));
        xml += xmlElement("Height", valueText(m.value("height")));
        xml += xmlElement("RefreshRate", valueText(m.value("refreshRate")));
        xml += "</DisplayMode>";
    }
    xml += "</SupportedDisplayMode>\n";
    // Over plain HTTP the host cannot know who is asking, so it never claims a pairing there.
    bool paired = request.listener == "https" &&
                  (m_Config.flag("requirePairing") ? m_Pairing.isPaired(request.clientCertSha256)
                                                   : m_Config.number("pairStatus") == 1);
    xml += xmlElement("PairStatus", paired ? "1" : "0");
    xml += xmlElement("currentgame", QString::number(currentGame));
    xml += xmlElement("state", currentGame != 0 ? m_Config.text("stateBusy") : m_Config.text("stateIdle"));
    xml += xmlElement("gputype", m_Config.text("gputype"));
    // Appended after the built-in elements, so a key that repeats one of their names adds a second
    // element and does not replace the first.
    const QJsonObject extra = m_Config.json().value("serverInfoExtra").toObject();
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        xml += xmlElement(it.key(), valueText(it.value()));
    }
    xml += "\n</root>\n";
    return xml;
}

QByteArray GameStreamControl::appList()
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root status_code=\"200\">\n";
    const QJsonArray apps = m_Config.json().value("apps").toArray();
    for (const QJsonValue& app : apps) {
        QJsonObject a = app.toObject();
        xml += "<App>";
        // ID and AppTitle first, as hosts send them; the VM fields follow in any order.
        for (const char* first : { "AppTitle", "ID" }) {
            // A field the entry lacks is left out and not sent empty.
            if (a.contains(first)) {
                xml += xmlElement(first, valueText(a.value(first)));
            }
        }
        // QJsonObject iterates in key order, so the order in which a test wrote the fields is not
        // kept.
        for (auto it = a.begin(); it != a.end(); ++it) {
            if (it.key() != "AppTitle" && it.key() != "ID") {
                xml += xmlElement(it.key(), valueText(it.value()));
            }
        }
        xml += "</App>\n";
    }
    xml += "</root>\n";
    return xml;
}

QByteArray GameStreamControl::launch(const HttpRequest& request, bool resume, bool* ok)
{
    int currentGame = m_Config.number("currentGame");
    int appId = queryValue(request, "appid").toInt();

    if (resume && currentGame == 0) {
        *ok = false;
        return statusRoot(400, "No application is running");
    }
    if (!resume) {
        // Launching the app that already runs is accepted: with app 2 running, appid 2 passes and
        // appid 1 is refused.
        if (currentGame != 0 && currentGame != appId) {
            *ok = false;
            return statusRoot(400, "Another application is already running");
        }
        // Reached only by an accepted launch, so a refused one keeps the running app.
        m_Config.set("currentGame", appId);
    }

    // The session URL comes from the onLaunch hook if it gives one, else from the configured
    // "sessionUrl0", else from the address of the caller.
    QJsonObject launch = m_Config.json().value("launch").toObject();
    QString sessionUrl = launch.contains("sessionUrl0")
                             ? launch.value("sessionUrl0").toString()
                             : QString("rtsp://%1:48010").arg(QString::fromLatin1(request.peerAddress));
    // The hook is optional, and calling an empty std::function would throw. Refused requests have
    // returned above and do not reach it.
    if (onLaunch) {
        const QString streamUrl = onLaunch(queryValue(request, "rikey"), queryValue(request, "rikeyid"));
        if (!streamUrl.isEmpty()) {
            sessionUrl = streamUrl;
        }
    }

    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root status_code=\"200\">\n";
    xml += xmlElement("sessionUrl0", sessionUrl);
    xml += resume ? xmlElement("resume", "1") : xmlElement("gamesession", "1");
    for (auto it = launch.begin(); it != launch.end(); ++it) {
        // Already written above, perhaps with the hook's URL, so the configured one must not
        // follow as a second element.
        if (it.key() != "sessionUrl0") {
            xml += xmlElement(it.key(), valueText(it.value()));
        }
    }
    xml += "\n</root>\n";
    return xml;
}

QByteArray GameStreamControl::cancel()
{
    // With "keepGameOnQuit" the reply still reports success, but the next serverinfo shows the app
    // running.
    if (!m_Config.flag("keepGameOnQuit")) {
        m_Config.set("currentGame", 0);
    }
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root status_code=\"200\">" +
           xmlElement("cancel", "1") + "</root>\n";
}

HttpResponse GameStreamControl::appAsset(const HttpRequest& request)
{
    HttpResponse response;
    QString appId = queryValue(request, "appid");
    // "boxArt" is keyed by the app id as text. An entry is either an object naming a file or a
    // string holding the image in base64.
    QJsonValue art = m_Config.json().value("boxArt").toObject().value(appId);

    QByteArray png;
    if (art.isObject() && art.toObject().contains("file")) {
        QFile file(art.toObject().value("file").toString());
        if (file.open(QIODevice::ReadOnly)) {
            png = file.readAll();
        }
    }
    else if (art.isString()) {
        png = QByteArray::fromBase64(art.toString().toLatin1());
    }

    // One test covers an unknown app, a file that cannot be opened and an entry that decodes to
    // nothing.
    if (png.isEmpty()) {
        response.status = 404;
        response.contentType = "text/plain";
        response.body = "no box art\n";
        return response;
    }
    response.contentType = "image/png";
    response.body = png;
    return response;
}
