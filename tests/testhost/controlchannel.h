#pragma once

// The test host's own control port: tests (or a person with curl) read and change the host's
// configuration, read the request record and open or close the protocol listeners.

#include "httpserver.h"

#include <QJsonObject>
#include <functional>

class TestHost;

class ControlChannel
{
public:
    explicit ControlChannel(TestHost& host);

    HttpResponse handle(const HttpRequest& request);

private:
    TestHost& m_Host;
};

HttpResponse jsonResponse(const QJsonValue& value, int status = 200);
