#pragma once

// The VM endpoints of the host's web API: GET /applist (the VM readiness report, XML),
// GET /api/vms/{id}/preflight, POST /api/vms/{id}/start, /stop and /force-stop (JSON), over the
// VM simulator. Basic authentication as for the rest of the web API (off with
// "vmHost": {"requireAuth": false}); the fault switches of "faults" apply under the endpoint
// names "webapi:applist", "webapi:vms/preflight", "webapi:vms/start", "webapi:vms/stop" and
// "webapi:vms/force-stop" ("oversizedBody": n pads the real answer with n spaces).

#include "hostconfig.h"
#include "httpserver.h"
#include "vmsimulator.h"

class VmWebApi
{
public:
    explicit VmWebApi(HostConfig& config);

    static bool handles(const QString& path);
    HttpResponse handle(const HttpRequest& request);

private:
    HttpResponse answer(const HttpRequest& request, const QString& endpoint, int vmId);

    HostConfig& m_Config;
    VmSimulator m_Simulator;
};
