/*
 * Reads the service's JSON replies into plain values, tolerating several spellings and places for
 * the same fact. parseLoginResponse looks at the root object first and then under "data", using
 * the extract functions for machine id and address; resultCode and messageFromBody serve the power
 * job's answer and the error texts. The functions keep no state and report nothing: what is
 * missing or of the wrong type comes back as an empty string or a default, which the caller has to
 * check.
 */
#include "service/remotepowerapiparser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace RemotePowerApiParser {

namespace {

// Empty text passes, so callers that need content test for that themselves. Spaces pass; tabs,
// line breaks and other control characters do not.
bool isPrintable(const QString& text)
{
    for (const QChar c : text) {
        if (!c.isPrint()) {
            return false;
        }
    }
    return true;
}

QString trimmedString(const QJsonValue& value)
{
    return value.isString() ? value.toString().trimmed() : QString();
}

// A string's trimmed text, or a number's integer part (truncated toward zero) in decimal.
QString idValue(const QJsonValue& value)
{
    if (value.isString()) {
        return value.toString().trimmed();
    }
    if (value.isDouble()) {
        const double whole = std::trunc(value.toDouble());
        // The bound lies just under the largest qint64, about 9.22e18, so the cast cannot
        // overflow; larger values are formatted from the double itself. As an example, 1042.7
        // becomes "1042".
        if (std::fabs(whole) < 9.0e18) {
            return QString::number(static_cast<qint64>(whole));
        }
        return QString::number(whole, 'f', 0);
    }
    return QString();
}

// Skips blank entries: " , 105, 106" gives "105". A list of nothing but commas and spaces gives an
// empty string.
QString firstListed(const QString& list)
{
    const QStringList parts = list.split(QLatin1Char(','));
    for (const QString& part : parts) {
        const QString id = part.trimmed();
        if (!id.isEmpty()) {
            return id;
        }
    }
    return QString();
}

// A token with an unprintable character is dropped whole, not cleaned, so it counts as missing and
// the caller can go on to the next place.
QString tokenFrom(const QJsonValue& value)
{
    const QString token = trimmedString(value);
    return isPrintable(token) ? token : QString();
}

}

QString extractIpFromObject(const QJsonObject& object)
{
    for (const char* key : { "ip", "ip_address", "address", "hostname" }) {
        const QString text = trimmedString(object.value(QLatin1String(key)));
        if (!text.isEmpty()) {
            return text;
        }
    }
    return QString();
}

// Tries the single ids, then the lists, then the first node, and stops at the first that is not
// blank. Id and address are searched separately: with "vmid" 7 at the top and a first node that
// has id 9 and an address, the result is 7 together with that node's address.
QString extractVmidFromObject(const QJsonObject& object, QString* ip)
{
    QString vmid = idValue(object.value(QLatin1String("vmid")));
    if (vmid.isEmpty()) {
        vmid = idValue(object.value(QLatin1String("vid")));
    }
    if (vmid.isEmpty()) {
        QString list = trimmedString(object.value(QLatin1String("vmids")));
        if (list.isEmpty()) {
            list = trimmedString(object.value(QLatin1String("vids")));
        }
        vmid = firstListed(list);
    }

    QJsonArray nodes = object.value(QLatin1String("nodes_arr")).toArray();
    if (nodes.isEmpty()) {
        nodes = object.value(QLatin1String("nodes")).toArray();
    }
    // Only the first node is looked at; when it is empty or not an object, later ones are not
    // tried.
    if (!nodes.isEmpty() && nodes.first().isObject() && !nodes.first().toObject().isEmpty()) {
        const QJsonObject node = nodes.first().toObject();
        if (vmid.isEmpty()) {
            vmid = idValue(node.value(QLatin1String("vmid")));
        }
        if (vmid.isEmpty()) {
            vmid = idValue(node.value(QLatin1String("vid")));
        }
        if (ip != nullptr && ip->isEmpty()) {
            *ip = extractIpFromObject(node);
        }
    }
    if (ip != nullptr && ip->isEmpty()) {
        *ip = extractIpFromObject(object);
    }
    return vmid;
}

LoginInfo parseLoginResponse(const QByteArray& body)
{
    LoginInfo info;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        const QString text = QString::fromUtf8(body).trimmed();
        // An empty body also gets here and leaves the token empty, which the caller treats as no
        // token.
        if (text.size() <= kMaxPlainTokenLength && isPrintable(text)) {
            info.token = text;
        }
        return info;
    }
    if (!doc.isObject()) {
        return info;
    }

    const QJsonObject root = doc.object();
    // When "data" is missing or not an object this is an empty object, so the lookups below simply
    // find nothing.
    const QJsonObject data = root.value(QLatin1String("data")).toObject();

    info.token = tokenFrom(root.value(QLatin1String("token")));
    if (info.token.isEmpty()) {
        info.token = tokenFrom(data.value(QLatin1String("token")));
    }

    QString ip;
    info.vmid = extractVmidFromObject(root, &ip);
    if (info.vmid.isEmpty()) {
        // The same ip variable goes into both calls, so an address found at the root is kept even
        // when the id comes from "data". Once the root has named a machine, "data" is not searched
        // for an address.
        info.vmid = extractVmidFromObject(data, &ip);
    }
    info.ip = ip;

    QString type = trimmedString(root.value(QLatin1String("package_server_type")));
    if (type.isEmpty()) {
        type = trimmedString(data.value(QLatin1String("package_server_type")));
    }
    // Any other type, and a missing one, counts as a virtual machine.
    info.baremetal = type.compare(QLatin1String("bare_metal"), Qt::CaseInsensitive) == 0;

    const QString rootMode = trimmedString(root.value(QLatin1String("mode")));
    const QString dataMode = trimmedString(data.value(QLatin1String("mode")));
    // When both are blank, the default mode set in LoginInfo stays.
    if (!rootMode.isEmpty()) {
        info.mode = rootMode;
    }
    else if (!dataMode.isEmpty()) {
        info.mode = dataMode;
    }
    return info;
}

// The power job's "result": a string read as a base-10 32-bit integer (-1 when it does not
// read), a whole 32-bit number as it is (any other number 0), anything else -1.
int resultCode(const QJsonValue& value)
{
    if (value.isString()) {
        bool ok = false;
        const int code = value.toString().toInt(&ok, 10);
        return ok ? code : -1;
    }
    if (value.isDouble()) {
        const double d = value.toDouble();
        // The range is checked before the cast because converting a double that does not fit an
        // int is undefined. So 3.0 gives 3, while 3.5 gives 0.
        if (std::trunc(d) == d && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) {
            return static_cast<int>(d);
        }
        return 0;
    }
    return -1;
}

QString messageFromBody(const QByteArray& body)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (doc.isObject()) {
        const QJsonObject root = doc.object();
        for (const char* key : { "msg", "message", "error", "detail" }) {
            const QJsonValue value = root.value(QLatin1String(key));
            QString text;
            if (value.isString()) {
                text = value.toString().trimmed();
            }
            else if (value.isObject()) {
                // An error object such as {"code":5} is returned as that text. An empty object
                // becomes "{}", which is not blank and so ends the search.
                text = QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact)).trimmed();
            }
            if (!text.isEmpty()) {
                return text;
            }
        }
    }
    // This may be a complete error page, so callers have to shorten it before showing it.
    return QString::fromUtf8(body).trimmed();
}

}
