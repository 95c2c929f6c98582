/*
 * Answers the VM requests of the test host's web API from a simulator whose state lasts between
 * requests. handle() turns the path into an endpoint name and a VM id, answer() checks method,
 * credentials and configured faults before it touches the simulator, and handle() pads whatever
 * came back. The endpoint name also selects the fault settings.
 */
#include "vmwebapi.h"

#include "webapi.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace {

const QRegularExpression& vmPath()
{
    static const QRegularExpression s_Path(QStringLiteral("^/api/vms/([0-9]+)/(preflight|start|stop|force-stop)$"));
    return s_Path;
}

} // namespace

VmWebApi::VmWebApi(HostConfig& config)
    : m_Config(config), m_Simulator(config)
{
}

bool VmWebApi::handles(const QString& path)
{
    return path == QLatin1String("/applist") || path.startsWith(QLatin1String("/api/vms/"));
}

HttpResponse VmWebApi::handle(const HttpRequest& request)
{
    HttpResponse response;
    QString endpoint = QStringLiteral("applist");
    if (request.path == QLatin1String("/applist")) {
        response = answer(request, endpoint, -1);
    }
    else {
        const QRegularExpressionMatch match = vmPath().match(request.path);
        bool ok = false;
        // The pattern takes digits of any length, so ok catches ids beyond int:
        // /api/vms/99999999999/start matches, yet gets 404.
        const int vmId = match.captured(1).toInt(&ok);
        endpoint = "vms/" + match.captured(2);
        response = match.hasMatch() && ok ? answer(request, endpoint, vmId)
                                          : webApiJson(404, { { "status", false }, { "error", "Not Found" } });
    }
    // The real answer followed by that many spaces: still a valid body, only too long.
    const int padding = m_Config.faultFor(request.listener, endpoint).value("oversizedBody").toInt();
    if (padding > 0) {
        response.body.append(QByteArray(padding, ' '));
    }
    return response;
}

HttpResponse VmWebApi::answer(const HttpRequest& request, const QString& endpoint, int vmId)
{
    // The suffix covers both vms/stop and vms/force-stop; applist and vms/preflight stay GET.
    const bool post = endpoint == QLatin1String("vms/start") || endpoint.endsWith(QLatin1String("stop"));
    if (request.method != (post ? "POST" : "GET")) {
        return webApiJson(405, { { "status", false }, { "error", "Method Not Allowed" } });
    }
    if (m_Config.json().value("vmHost").toObject().value("requireAuth").toBool(true) &&
        !hasWebApiCredentials(m_Config, request)) {
        return webApiUnauthorized();
    }

    const QJsonObject fault = m_Config.faultFor(request.listener, endpoint);
    HttpResponse response;
    if (applyTransportFault(fault, response)) {
        return response;
    }
    if (fault.contains("rawBody")) {
        response.body = fault.value("rawBody").toString().toUtf8();
        return response;
    }

    // Must come before the VMs are read or changed, since it moves them on to the current
    // simulated time. Requests answered above leave the simulator untouched.
    m_Simulator.sync();
    if (endpoint == QLatin1String("applist")) {
        response.contentType = "application/xml";
        response.body = m_Simulator.appListXml();
        return response;
    }

    VmSimulator::Answer result;
    if (endpoint == QLatin1String("vms/preflight")) {
        result = m_Simulator.preflight(vmId);
    }
    else {
        QJsonParseError error;
        const QJsonDocument body = QJsonDocument::fromJson(request.body, &error);
        // An empty or malformed body parses to a null document, so it gets 400 just as an array
        // does.
        if (!body.isObject()) {
            return webApiJson(400, { { "status", false }, { "error", "Expected a JSON object" } });
        }
        result = endpoint == QLatin1String("vms/start")
                     ? m_Simulator.start(vmId, body.object())
                     : m_Simulator.stop(vmId, endpoint == QLatin1String("vms/force-stop"), body.object());
    }
    HttpResponse json = webApiJson(result.status, result.body);
    // webApiJson() built a new response, so a delay left in the first one by applyTransportFault()
    // has to be carried over.
    json.delayMs = response.delayMs;
    json.closeWithoutReply = result.dropConnection;
    return json;
}
