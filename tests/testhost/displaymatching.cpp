/*
 * Plays the host's side of display matching: GET lists the modes, POST asks for one of them. Both
 * start from the "displayMatching" object of the configuration, read anew for each request, and
 * from the fault switches that faultFor() picks for the method. reply() builds the members both
 * answers share, then capabilities() or apply() adds its own. A successful POST writes the new
 * current mode back to the configuration, which is the one state kept between requests. Faults
 * that concern the HTTP answer as a whole are put on last, in handle().
 */
#include "displaymatching.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

namespace {

// Sent in the replies built here and demanded of a POST body.
constexpr int k_Protocol = 1;
constexpr int k_OversizedBytes = 2 * 1024 * 1024;

HttpResponse jsonReply(int status, const QJsonObject& object)
{
    HttpResponse response;
    response.status = status;
    response.contentType = "application/json";
    response.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return response;
}

// The switches of one method: those given for both methods, then the method's own.
QJsonObject faultFor(const QJsonObject& settings, const QByteArray& method)
{
    // With {"stallMs": 100, "POST": {"stallMs": 500}}, a POST waits 500 ms and a GET 100 ms, since
    // the method's own switches are copied second and overwrite the shared ones.
    const QJsonObject faults = settings.value("faults").toObject();
    QJsonObject effective;
    for (auto it = faults.begin(); it != faults.end(); ++it) {
        if (it.key() != "GET" && it.key() != "POST") {
            effective[it.key()] = it.value();
        }
    }
    const QJsonObject own = faults.value(QString::fromLatin1(method)).toObject();
    for (auto it = own.begin(); it != own.end(); ++it) {
        effective[it.key()] = it.value();
    }
    return effective;
}

// A switch given as text carries the host's message; true means no message.
void refuse(QJsonObject& reply, const char* member, const QJsonValue& fault)
{
    // The callers test that the switch is present, not its value. Without text, a message already
    // in the reply stays.
    reply[member] = false;
    if (fault.isString()) {
        reply["message"] = fault.toString();
    }
}

// All three numbers must match one listed mode. With the defaults, 1920x1080 at 120 Hz is found
// but 2560x1440 at 120 Hz is not, as that size is listed at 60 Hz only.
bool supports(const QJsonObject& settings, int width, int height, int refresh)
{
    for (const QJsonValue& mode : settings.value("modes").toArray()) {
        const QJsonObject m = mode.toObject();
        if (m.value("width").toInt() == width && m.value("height").toInt() == height &&
            m.value("refresh").toInt() == refresh) {
            return true;
        }
    }
    return false;
}

} // namespace

DisplayMatching::DisplayMatching(HostConfig& config, RequestLog& log)
    : m_Config(config), m_Log(log)
{
}

QJsonObject DisplayMatching::defaults()
{
    QJsonArray modes;
    for (const auto& [width, height, refresh] : { std::tuple { 3840, 2160, 60 }, std::tuple { 2560, 1440, 60 },
                                                  std::tuple { 1920, 1200, 60 }, std::tuple { 1920, 1080, 60 },
                                                  std::tuple { 1920, 1080, 120 }, std::tuple { 1280, 720, 60 } }) {
        modes.append(QJsonObject { { "width", width }, { "height", height }, { "refresh", refresh } });
    }
    return QJsonObject {
        { "deviceId", "\\\\?\\DISPLAY#CVT0001#VDD-1" },
        { "revision", "9d4e2b7c1a0f8e6d5c3b2a1908f7e6d5c4b3a2918f7e6d5c4b3a29180f7e6d5c" },
        { "capabilities", "5f0c4e3a9b7d21e8c6a4f2b0d9e7c5a3b1f0e8d6c4a2b0f9e7d5c3a1b0f8e6d4" },
        { "available", true },
        { "modes", modes },
        { "current", QJsonObject { { "width", 1920 }, { "height", 1080 }, { "refresh", 60 } } },
        { "faults", QJsonObject() },
    };
}

QJsonObject DisplayMatching::reply(const QJsonObject& settings, const QJsonObject& fault) const
{
    // The steps after this initial object overwrite its members, so their order decides the
    // result: the configured message comes first, then "refused", then "unavailable". If both
    // switches carry text, the text of "unavailable" is the one sent.
    QJsonObject reply {
        { "protocol", k_Protocol },
        { "host_uuid", fault.value("wrongHostUuid").toBool() ? QUuid::createUuid().toString(QUuid::WithoutBraces)
                                                             : m_Config.text("uuid") },
        { "status", true },
        { "available", settings.value("available").toBool(true) },
        { "device_id", settings.value("deviceId").toString() },
        { "revision", settings.value("revision").toString() },
        { "capabilities", settings.value("capabilities").toString() },
    };
    if (settings.contains("message")) {
        reply["message"] = settings.value("message");
    }
    if (fault.contains("refused")) {
        refuse(reply, "status", fault.value("refused"));
    }
    if (fault.contains("unavailable")) {
        refuse(reply, "available", fault.value("unavailable"));
    }
    if (fault.value("shortRevision").toBool()) {
        // One character short of the default revision's 64. The configuration keeps the full text,
        // so a POST that echoes the short one is refused by apply() as a changed display
        // configuration.
        reply["revision"] = reply.value("revision").toString().left(63);
    }
    return reply;
}

QJsonObject DisplayMatching::capabilities(const QJsonObject& settings, const QJsonObject& fault) const
{
    QJsonObject answer = reply(settings, fault);
    QJsonArray modes = settings.value("modes").toArray();
    if (fault.contains("modeCount")) {
        // That many distinct, valid 60 Hz modes.
        modes = QJsonArray();
        const int count = fault.value("modeCount").toInt();
        for (int i = 0; i < count; i++) {
            // The width runs through 4096 values before the height moves on by one, so no pair
            // repeats: i = 4095 gives 4415x200 and i = 4096 gives 320x201.
            modes.append(QJsonObject { { "width", 320 + i % 4096 }, { "height", 200 + i / 4096 }, { "refresh", 60 } });
        }
    }
    answer["modes"] = modes;
    return answer;
}

// Takes the settings by value, because the copy is edited and stored on success. The given body
// has already passed the check in handle() for a JSON object and the protocol number.
QJsonObject DisplayMatching::apply(const HttpRequest& request, QJsonObject settings, const QJsonObject& fault)
{
    QJsonObject answer = reply(settings, fault);
    // This covers the fault switches as well as a configuration whose "available" is false, since
    // reply() has already merged both.
    if (!answer.value("status").toBool() || !answer.value("available").toBool()) {
        // A refusing host changes nothing.
        answer["matched"] = false;
        answer["current"] = settings.value("current");
        return answer;
    }
    const QJsonObject asked = QJsonDocument::fromJson(request.body).object();
    const int width = asked.value("width").toInt();
    const int height = asked.value("height").toInt();
    const int refresh = asked.value("refresh").toInt();

    QString refusal;
    // The first check that fails sets the message. The host comes before the display and the
    // display before the mode, so a stale revision is reported even if the mode is not listed
    // either.
    if (asked.value("host_uuid").toString() != m_Config.text("uuid")) {
        refusal = "This request is for another host.";
    }
    else if (asked.value("device_id").toString() != settings.value("deviceId").toString() ||
             asked.value("revision").toString() != settings.value("revision").toString()) {
        refusal = "The display configuration changed. Check the supported modes again.";
    }
    else if (!supports(settings, width, height, refresh)) {
        refusal = "The streaming display does not support this mode.";
    }
    if (!refusal.isEmpty()) {
        answer["status"] = false;
        answer["matched"] = false;
        answer["message"] = refusal;
        answer["current"] = settings.value("current");
        return answer;
    }

    const QJsonObject current { { "width", width }, { "height", height }, { "refresh", refresh } };
    settings["current"] = current;
    // The whole object is stored, not just the mode, so its other members survive. Later refusals
    // report this mode as the current one.
    m_Config.set("displayMatching", settings);

    QJsonObject reported = current;
    // The offset changes only the answer: with 60 Hz asked and an offset of -1, the client reads
    // 59 while the configuration holds 60, and "matched" stays true.
    reported["refresh"] = refresh + fault.value("currentRefreshOffset").toInt();
    answer["matched"] = true;
    answer["current"] = reported;
    return answer;
}

HttpResponse DisplayMatching::handle(const HttpRequest& request)
{
    // Recorded before any check, so that bad bodies and refused methods appear in the record too.
    m_Log.record(request);
    const QJsonObject settings = m_Config.json().value("displayMatching").toObject();
    const QJsonObject fault = faultFor(settings, request.method);

    HttpResponse response;
    if (request.method == "GET") {
        response = jsonReply(200, capabilities(settings, fault));
    }
    else if (request.method == "POST") {
        const QJsonDocument body = QJsonDocument::fromJson(request.body);
        // A missing protocol reads as 0 and is therefore refused as well.
        if (!body.isObject() || body.object().value("protocol").toInt() != k_Protocol) {
            response = jsonReply(400, { { "protocol", k_Protocol }, { "status", false }, { "message", "Bad request body." } });
        }
        else {
            response = jsonReply(200, apply(request, settings, fault));
        }
    }
    else {
        response = jsonReply(405, { { "protocol", k_Protocol }, { "status", false }, { "message", "Method not allowed." } });
    }

    if (fault.contains("oversizedBody")) {
        // Still one valid JSON object, padded past the size the client accepts.
        const int bytes = fault.value("oversizedBody").isBool() ? k_OversizedBytes : fault.value("oversizedBody").toInt();
        QJsonObject padded = QJsonDocument::fromJson(response.body).object();
        // The padding makes up the difference to the wanted size, and the member's own 13
        // characters come on top: a 400-byte body with 1000 wanted gets 600 x's and ends at 1013
        // bytes. A body that is already larger gets an empty padding.
        padded["padding"] = QString(qMax(0, bytes - int(response.body.size())), QChar('x'));
        response.body = QJsonDocument(padded).toJson(QJsonDocument::Compact);
    }
    if (fault.contains("httpStatus")) {
        response.status = fault.value("httpStatus").toInt();
    }
    // Comes after "httpStatus", so with both switches the status is 302.
    if (fault.contains("redirect")) {
        response.status = 302;
        response.extraHeaders.append({ "Location", fault.value("redirect").toString().toUtf8() });
    }
    response.delayMs = fault.value("stallMs").toInt();
    return response;
}
