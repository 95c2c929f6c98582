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

    // Bodies of more than 64 KiB are recorded by size only ("bodyBytes" is always set).
    void record(const HttpRequest& request);
    void clear();
    QJsonArray toJson() const;

private:
    QJsonArray m_Entries;
    QElapsedTimer m_Clock;
};
