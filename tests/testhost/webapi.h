#pragma once

// The host's web API (Sunshine's, on the HTTPS port + 6): POST /api/system/shutdown with HTTP
// Basic authentication and JSON replies. Configured by the "webApi" object (see README.md).

#include "hostconfig.h"
#include "httpserver.h"
#include "requestlog.h"

class WebApi
{
public:
    WebApi(HostConfig& config, RequestLog& log);

    HttpResponse handle(const HttpRequest& request);

private:
    HostConfig& m_Config;
    RequestLog& m_Log;
};
