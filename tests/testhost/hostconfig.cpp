/*
 * Holds the host's settings and its live state in one JSON object that the other modules read at
 * each request. defaults() builds the starting object, merge(), replace() and reset() change it
 * from outside, and set() is for changes the host makes itself. The first three also advance
 * change counters, which tell dependent state when to start over. The free functions at the end
 * turn a fault object from faultFor() into fields of a response.
 */
#include "hostconfig.h"

#include "displaymatching.h"
#include "httpserver.h"
#include "filetransfer.h"

#include <QJsonArray>

QJsonObject HostConfig::defaults(const QString& preset)
{
    QJsonObject c;
    c["uuid"] = "4d3f5a9e-8f3c-4b9a-9a9e-3d1c2b7a6e01";
    c["hostname"] = "TESTHOST";
    c["mac"] = "02:00:00:00:00:01";
    c["localIp"] = "127.0.0.1";
    c["externalIp"] = "";
    c["externalPort"] = "";
    c["gputype"] = "Test GPU";
    c["maxLumaPixelsHEVC"] = 8912896;
    c["pairStatus"] = 1;
    c["currentGame"] = 0;
    c["keepGameOnQuit"] = false;
    c["wrongUuid"] = false;
    // merge() keeps a null for this key for the same reason.
    c["reportedHttpsPort"] = QJsonValue(); // null: the real HTTPS port
    c["displayModes"] = QJsonArray {
        QJsonObject { { "width", 1920 }, { "height", 1080 }, { "refreshRate", 60 } },
        QJsonObject { { "width", 1280 }, { "height", 720 }, { "refreshRate", 120 } },
    };
    c["apps"] = QJsonArray {
        QJsonObject { { "ID", 1 }, { "AppTitle", "Desktop" }, { "IsHdrSupported", "0" } },
        QJsonObject { { "ID", 2 }, { "AppTitle", "Steam Big Picture" }, { "IsHdrSupported", "1" } },
    };
    c["boxArt"] = QJsonObject();
    c["launch"] = QJsonObject();
    c["serverInfoExtra"] = QJsonObject();
    c["faults"] = QJsonObject();
    c["displayMatching"] = DisplayMatching::defaults();
    c["fileTransfer"] = FileTransfer::defaults();
    // On: the HTTPS and web API listeners present a second certificate of its own instead of the host's.
    c["secondCertificate"] = false;
    // Off: any client certificate may use HTTPS and PairStatus follows "pairStatus".
    // On: HTTPS commands need a paired certificate and PairStatus reports the caller's pairing.
    c["requirePairing"] = false;
    c["pairing"] = QJsonObject();
    c["credentialPin"] = "5931";
    c["webApi"] = QJsonObject {
        { "user", "sunshine" },
        { "password", "test-password" },
        { "reply", QJsonObject { { "status", true }, { "message", "System shutdown initiated" } } },
    };

    // The keys above are common to all presets; these branches add what differs. A name that is
    // neither "sunshine" nor "gfe6" gets the last branch.
    if (preset == "sunshine") {
        c["kind"] = "sunshine";
        c["appversion"] = "7.1.431.-1";
        c["gfeversion"] = "3.23.0.74";
        c["stateIdle"] = "SUNSHINE_SERVER_FREE";
        c["stateBusy"] = "SUNSHINE_SERVER_BUSY";
        // Stored as a number, so text() gives it in decimal: 0x30F03 is reported as 200451.
        c["codecMask"] = 0x30F03;
    }
    else if (preset == "gfe6") {
        c["kind"] = "gfe";
        c["appversion"] = "6.1.0.0";
        c["gfeversion"] = "2.11.4.2";
        c["stateIdle"] = "MJOLNIR_STATE_SERVER_AVAILABLE";
        c["stateBusy"] = "MJOLNIR_STATE_SERVER_BUSY";
        c["codecMask"] = 0x1;
    }
    else {
        c["kind"] = "gfe";
        c["appversion"] = "7.1.431.0";
        c["gfeversion"] = "3.23.0.74";
        c["stateIdle"] = "MJOLNIR_STATE_SERVER_AVAILABLE";
        c["stateBusy"] = "MJOLNIR_STATE_SERVER_BUSY";
        c["codecMask"] = 0x103;
    }
    return c;
}

HostConfig::HostConfig(const QJsonObject& initial)
    : m_Initial(initial), m_Config(initial)
{
}

void HostConfig::merge(const QJsonObject& patch)
{
    for (auto it = patch.begin(); it != patch.end(); ++it) {
        // Counted before the value is looked at, so a removal or an equal value counts as a change
        // too.
        m_KeyChanges[it.key()]++;
        if (it.value().isNull() && it.key() != "reportedHttpsPort") {
            m_Config.remove(it.key());
        }
        else {
            // The value is replaced whole and not merged deeper: a patch with one entry under
            // "faults" drops the entries that were there.
            m_Config[it.key()] = it.value();
        }
    }
}

void HostConfig::replace(const QJsonObject& config)
{
    m_Config = config;
    // Added to the count of each key by changeCount(), so a single step marks them all as changed.
    // The counters per key are not cleared, which keeps the sums from falling back to an earlier
    // value.
    m_WholeChanges++;
}

void HostConfig::reset()
{
    m_Config = m_Initial;
    m_WholeChanges++;
}

// Numbers and strings can be configured interchangeably. A missing key, a boolean or null gives an
// empty string.
QString HostConfig::text(const QString& key) const
{
    QJsonValue v = m_Config.value(key);
    if (v.isDouble()) {
        return QString::number(v.toInteger());
    }
    return v.toString();
}

int HostConfig::number(const QString& key, int fallback) const
{
    QJsonValue v = m_Config.value(key);
    if (v.isString()) {
        bool ok = false;
        // Base 0 takes the base from the prefix: "0x10" gives 16 and "010" gives 8.
        int n = v.toString().toInt(&ok, 0);
        return ok ? n : fallback;
    }
    return v.isDouble() ? v.toInt() : fallback;
}

bool HostConfig::flag(const QString& key) const
{
    // Only a JSON true counts; the number 1 or the string "true" reads as false.
    return m_Config.value(key).toBool();
}

// Leaves the change counters alone, so the host updating its own state is not taken for a key set
// from outside.
void HostConfig::set(const QString& key, const QJsonValue& value)
{
    m_Config[key] = value;
}

QJsonObject HostConfig::faultFor(const QString& listener, const QString& endpoint) const
{
    QJsonObject faults = m_Config.value("faults").toObject();
    QJsonValue specific = faults.value(listener + ":" + endpoint);
    // The specific entry replaces the general one and is not combined with it. An empty object
    // under "https:applist" therefore turns the "applist" faults off for HTTPS.
    if (specific.isObject()) {
        return specific.toObject();
    }
    return faults.value(endpoint).toObject();
}

bool applyTransportFault(const QJsonObject& fault, HttpResponse& response)
{
    // Set first, so the delay holds for all outcomes, including an ordinary answer. After that
    // "close" wins over "redirect", and "redirect" over "httpStatus".
    response.delayMs = fault.value("delayMs").toInt();
    if (fault.value("close").toBool()) {
        response.closeWithoutReply = true;
        return true;
    }
    if (fault.contains("redirect")) {
        response.status = 302;
        response.contentType = "text/plain";
        response.extraHeaders.append({ "Location", fault.value("redirect").toString().toUtf8() });
        response.body = "moved\n";
        return true;
    }
    if (fault.contains("httpStatus")) {
        response.status = fault.value("httpStatus").toInt();
        response.contentType = "text/plain";
        response.body = "transport fault\n";
        applyReasonFault(fault, response);
        return true;
    }
    return false;
}

void applyReasonFault(const QJsonObject& fault, HttpResponse& response)
{
    response.noReason = fault.value("noReason").toBool();
    const int length = fault.value("reasonBytes").toInt();
    // Zero or a missing key leaves the reason untouched.
    if (length > 0) {
        // A phrase that reads as words, so no reader can take it for a single token.
        QByteArray reason;
        while (reason.size() < length) {
            reason += "reason ";
        }
        // The loop overshoots by up to six characters: for 10 it builds 14, and the cut leaves
        // "reason rea".
        response.reason = reason.left(length);
    }
}
