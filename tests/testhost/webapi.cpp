/*
 * Serves the test host's web API: each request is logged, then VM paths go to VmWebApi and the
 * rest is treated as a shutdown call. That call passes checks on path, method and credentials in
 * turn, and only then do the configured faults, status or reply apply. The configuration is read
 * anew for each request, so changes to it show at once.
 */
#include "webapi.h"

#include "vmwebapi.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

HttpResponse webApiJson(int status, const QJsonObject& object)
{
    HttpResponse response;
    response.status = status;
    response.contentType = "application/json";
    response.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return response;
}

HttpResponse webApiUnauthorized()
{
    HttpResponse response = webApiJson(401, { { "status", false }, { "error", "Unauthorized" } });
    response.extraHeaders.append(qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Basic realm=\"Sunshine Gamestream Host\"")));
    return response;
}

bool hasWebApiCredentials(const HostConfig& config, const HttpRequest& request)
{
    const QJsonObject web = config.json().value("webApi").toObject();
    // User "a" with password "b" gives "Basic YTpi", the Base64 form of "a:b".
    const QByteArray expected = "Basic " + (web.value("user").toString() + ":" +
                                            web.value("password").toString()).toUtf8().toBase64();
    QByteArray given;
    for (const auto& header : request.headers) {
        if (header.first.compare("Authorization", Qt::CaseInsensitive) == 0) {
            // A repeated header overrides the earlier one. Without one, given stays empty and
            // cannot match, as expected starts with "Basic ".
            given = header.second;
        }
    }
    return given == expected;
}

WebApi::WebApi(HostConfig& config, RequestLog& log)
    : m_Config(config), m_Log(log), m_Vms(std::make_unique<VmWebApi>(config))
{
}

// Defined here because the unique_ptr needs the complete VmWebApi to delete it, and the header
// only declares that class.
WebApi::~WebApi() = default;

HttpResponse WebApi::handle(const HttpRequest& request)
{
    m_Log.record(request);
    if (VmWebApi::handles(request.path)) {
        return m_Vms->handle(request);
    }
    QJsonObject web = m_Config.json().value("webApi").toObject();

    HttpResponse response;
    if (request.path != "/api/system/shutdown") {
        response = webApiJson(404, { { "status", false }, { "error", "Not Found" } });
    }
    else if (request.method != "POST") {
        response = webApiJson(405, { { "status", false }, { "error", "Method Not Allowed" } });
    }
    else if (!hasWebApiCredentials(m_Config, request)) {
        response = webApiUnauthorized();
    }
    else if (applyTransportFault(m_Config.faultFor(request.listener, "shutdown"), response)) {
        return response;
    }
    else if (web.contains("httpStatus")) {
        response = webApiJson(web.value("httpStatus").toInt(), { { "status", false }, { "error", "Forbidden" } });
        applyReasonFault(web, response);
    }
    else {
        QJsonValue reply = web.value("reply");
        response.contentType = "application/json";
        // rawBody wins over reply and is sent unparsed, so it need not be JSON. With neither key
        // set, the body is an empty object.
        if (web.contains("rawBody")) {
            response.body = web.value("rawBody").toString().toUtf8();
        }
        else if (reply.isArray()) {
            response.body = QJsonDocument(reply.toArray()).toJson(QJsonDocument::Compact);
        }
        else {
            response.body = QJsonDocument(reply.toObject()).toJson(QJsonDocument::Compact);
        }
    }
    // Applies to the 404, 405 and 401 answers too; a missing key means 0.
    response.delayMs = web.value("delayMs").toInt();
    return response;
}
