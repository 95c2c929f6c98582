#pragma once

// The host's web API (Sunshine's, on the HTTPS port + 6): POST /api/system/shutdown with HTTP
// Basic authentication and JSON replies, configured by the "webApi" object; the VM endpoints
// (/applist, /api/vms/...) go to vmwebapi. See README.md.

#include "hostconfig.h"
#include "httpserver.h"
#include "requestlog.h"

#include <QJsonObject>

#include <memory>

class VmWebApi;

class WebApi
{
public:
    WebApi(HostConfig& config, RequestLog& log);
    ~WebApi();

    HttpResponse handle(const HttpRequest& request);

private:
    HostConfig& m_Config;
    RequestLog& m_Log;
    std::unique_ptr<VmWebApi> m_Vms;
};

// The request carries the web interface's Basic credentials ("webApi" user and password).
bool hasWebApiCredentials(const HostConfig& config, const HttpRequest& request);
HttpResponse webApiJson(int status, const QJsonObject& object);
// 401 with the challenge the host's web interface sends.
HttpResponse webApiUnauthorized();
