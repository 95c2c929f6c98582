#pragma once

// The host side of the Corvantis display-matching endpoint on the HTTPS control port:
// GET /api/display-matching lists the modes the host's streaming display takes, POST switches it
// to one mode and reports the mode it then runs. Configured by the "displayMatching" object, with
// its fault switches (see README.md).

#include "hostconfig.h"
#include "httpserver.h"
#include "requestlog.h"

#include <QJsonObject>

class DisplayMatching
{
public:
    static constexpr const char* k_Path = "/api/display-matching";

    DisplayMatching(HostConfig& config, RequestLog& log);

    // The default "displayMatching" object.
    static QJsonObject defaults();

    HttpResponse handle(const HttpRequest& request);

private:
    QJsonObject reply(const QJsonObject& settings, const QJsonObject& fault) const;
    QJsonObject capabilities(const QJsonObject& settings, const QJsonObject& fault) const;
    QJsonObject apply(const HttpRequest& request, QJsonObject settings, const QJsonObject& fault);

    HostConfig& m_Config;
    RequestLog& m_Log;
};
