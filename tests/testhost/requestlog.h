#pragma once

// Every request the host receives, in arrival order, for tests to inspect as JSON.

#include "httpserver.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>

class RequestLog
{
public:
    RequestLog();

    void record(const HttpRequest& request);
    void clear();
    QJsonArray toJson() const;

private:
    QJsonArray m_Entries;
    QElapsedTimer m_Clock;
};
