/*
 * Answers the test host's control requests: the path and the method pick a branch, which acts on
 * the one TestHost held by reference and replies mostly in JSON. Bodies are parsed once, before
 * the branches, so a branch that takes parameters reads them from the same object. Changes to the
 * configuration take hold in the running host through applyConfig(), which the branches call after
 * they edit it. A request that matches no branch ends in a 404.
 */
#include "controlchannel.h"
#include "testhost.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

// A value that is neither an array nor an object is written as an empty object, because toObject()
// gives one for it. The newline ends the output cleanly in a terminal.
HttpResponse jsonResponse(const QJsonValue& value, int status)
{
    HttpResponse response;
    response.status = status;
    response.contentType = "application/json";
    if (value.isArray()) {
        response.body = QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    }
    else {
        response.body = QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    }
    response.body += "\n";
    return response;
}

static HttpResponse errorResponse(int status, const QString& message)
{
    return jsonResponse(QJsonObject { { "error", message } }, status);
}

ControlChannel::ControlChannel(TestHost& host)
    : m_Host(host)
{
}

HttpResponse ControlChannel::handle(const HttpRequest& request)
{
    const QString& path = request.path;
    bool post = request.method == "POST" || request.method == "PUT";

    QJsonObject body;
    // An empty body counts as an empty object, so commands without parameters need none. Any other
    // body must be a JSON object; an array gets 400 even though it is valid JSON.
    if (post && !request.body.isEmpty()) {
        QJsonParseError parseError;
        QJsonDocument doc = QJsonDocument::fromJson(request.body, &parseError);
        if (!doc.isObject()) {
            return errorResponse(400, "body is not a JSON object: " + parseError.errorString());
        }
        body = doc.object();
    }

    if (path == "/status" && !post) {
        return jsonResponse(m_Host.status());
    }
    if (path == "/config") {
        // POST changes the given members and PUT swaps the whole configuration. Other methods fall
        // through and read it, though applyConfig() still runs for them.
        if (request.method == "POST") {
            m_Host.config().merge(body);
        }
        else if (request.method == "PUT") {
            m_Host.config().replace(body);
        }
        m_Host.applyConfig();
        return jsonResponse(m_Host.config().json());
    }
    if (path == "/reset" && post) {
        // applyConfig() comes last so that the host takes up the configuration after its reset.
        m_Host.config().reset();
        m_Host.log().clear();
        m_Host.pairing().reset();
        m_Host.applyConfig();
        return jsonResponse(m_Host.config().json());
    }
    if (path == "/requests") {
        return jsonResponse(m_Host.log().toJson());
    }
    if (path == "/requests/clear" && post) {
        m_Host.log().clear();
        return jsonResponse(QJsonObject { { "cleared", true } });
    }
    if (path == "/listener" && post) {
        QString error;
        if (!m_Host.setListenerOpen(body.value("listener").toString(), body.value("open").toBool(), &error)) {
            return errorResponse(400, error);
        }
        return jsonResponse(m_Host.status());
    }
    if (path == "/pairing" && !post) {
        return jsonResponse(m_Host.pairing().status());
    }
    if (path == "/pairing/pin" && post) {
        m_Host.pairing().submitPin(body.value("pin").toString());
        return jsonResponse(m_Host.pairing().status());
    }
    if (path == "/pairing/reset" && post) {
        m_Host.pairing().reset();
        return jsonResponse(m_Host.pairing().status());
    }
    if (path == "/certificate/rotate" && post) {
        QString error;
        if (!m_Host.rotateIdentity(&error)) {
            return errorResponse(500, error);
        }
        return jsonResponse(m_Host.status());
    }
    if (path == "/reinstall" && post) {
        QString error;
        if (!m_Host.reinstall(body.value("uuid").toString(), &error)) {
            return errorResponse(500, error);
        }
        QJsonObject status = m_Host.status();
        // Read after reinstall() has succeeded, so the reply carries the uuid then in the
        // configuration.
        status["uuid"] = m_Host.config().text("uuid");
        return jsonResponse(status);
    }
    if (path == "/certificate" && !post) {
        HttpResponse response;
        response.contentType = "application/x-pem-file";
        response.body = m_Host.status().value("certificatePem").toString().toLatin1();
        return response;
    }
    if (path == "/stream" && post) {
        if (!m_Host.streamCommand) {
            return errorResponse(404, "the stream side is not running");
        }
        // An empty string means success; other text goes back to the caller as a 400.
        const std::string error = m_Host.streamCommand(body);
        if (!error.empty()) {
            return errorResponse(400, QString::fromStdString(error));
        }
        return jsonResponse(QJsonObject { { "ok", true } });
    }
    if (path == "/quit" && post) {
        // The delay lets the reply leave through the event loop before quit() ends that loop.
        QTimer::singleShot(50, QCoreApplication::instance(), &QCoreApplication::quit);
        return jsonResponse(QJsonObject { { "quitting", true } });
    }
    return errorResponse(404, "unknown control path " + path);
}
