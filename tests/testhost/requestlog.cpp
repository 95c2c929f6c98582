/*
 * Turns each HTTP request into a JSON object and appends it to an array in memory, so entries keep
 * the order of the record() calls. Their timeMs counts from the construction of the log; clear()
 * drops the entries but leaves that clock running.
 */
#include "requestlog.h"

#include <QUrlQuery>

RequestLog::RequestLog()
{
    m_Clock.start();
}

void RequestLog::record(const HttpRequest& request)
{
    QJsonObject entry;
    entry["listener"] = request.listener;
    entry["method"] = QString::fromLatin1(request.method);
    entry["target"] = QString::fromLatin1(request.target);
    entry["path"] = request.path;
    entry["query"] = QString::fromLatin1(request.rawQuery);

    QJsonArray items;
    // Decoded pairs stand beside the raw query: x=%20y%3A stays as sent in "query" and turns into
    // " y:" here.
    QUrlQuery query(QString::fromLatin1(request.rawQuery));
    const auto pairs = query.queryItems(QUrl::FullyDecoded);
    for (const auto& item : pairs) {
        items.append(QJsonArray { item.first, item.second });
    }
    entry["queryItems"] = items;

    QJsonArray headers;
    for (const auto& header : request.headers) {
        headers.append(QJsonArray { QString::fromLatin1(header.first), QString::fromLatin1(header.second) });
    }
    entry["headers"] = headers;

    entry["clientCertSha256"] = QString::fromLatin1(request.clientCertSha256);
    entry["clientCertPem"] = QString::fromLatin1(request.clientCertPem);
    entry["peer"] = QString::fromLatin1(request.peerAddress);
    entry["localPort"] = request.localPort;
    entry["timeMs"] = m_Clock.elapsed();
    entry["startedMs"] = double(request.startedMs);
    entry["bodyBytes"] = request.body.size();
    // A body of 65536 bytes is still stored; an empty one gets no "body" key.
    if (!request.body.isEmpty() && request.body.size() <= 65536) {
        entry["body"] = QString::fromUtf8(request.body);
    }

    m_Entries.append(entry);
}

void RequestLog::clear()
{
    m_Entries = QJsonArray();
}

QJsonArray RequestLog::toJson() const
{
    return m_Entries;
}
