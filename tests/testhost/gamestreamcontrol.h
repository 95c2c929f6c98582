#pragma once

// The host side of the GameStream control protocol: serverinfo, applist, launch, resume, cancel
// and appasset, served alike on the HTTP and HTTPS listeners, with the fault switches applied;
// pair and unpair go to the pairing module.

#include "hostconfig.h"
#include "httpserver.h"
#include "pairinghost.h"
#include "requestlog.h"

#include <QHash>
#include <QJsonObject>

#include <functional>

class GameStreamControl
{
public:
    GameStreamControl(HostConfig& config, RequestLog& log, PairingHost& pairing,
                      std::function<quint16()> httpsPort);

    HttpResponse handle(const HttpRequest& request);

    // Called on launch and resume with the query's rikey and rikeyid (the stream side takes the
    // stream key from them); a non-empty result replaces the session URL of the reply.
    std::function<QString(const QString& rikey, const QString& rikeyid)> onLaunch;

private:
    QByteArray serverInfo(const HttpRequest& request, const QJsonObject& fault);
    // The uniqueid of this serverinfo answer: the next of the fault's "uniqueIds" on its listener
    // while any is left since the faults were last set, else the configured one.
    QString reportedUuid(const QString& listener, const QJsonObject& fault);
    QByteArray appList();
    QByteArray launch(const HttpRequest& request, bool resume, bool* ok);
    QByteArray cancel();
    HttpResponse appAsset(const HttpRequest& request);

    HostConfig& m_Config;
    RequestLog& m_Log;
    PairingHost& m_Pairing;
    std::function<quint16()> m_HttpsPort;
    quint64 m_FaultsSeen = 0;
    QHash<QString, int> m_UuidsServed;
};

// XML text escaping shared by the reply builders.
QByteArray xmlEscape(const QString& text);
QByteArray xmlElement(const QString& tag, const QString& text);
QByteArray statusRoot(int statusCode, const QString& message);
