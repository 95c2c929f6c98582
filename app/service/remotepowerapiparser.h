#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// Reading the service's sign-in reply for the power flows. The forced shutdown reads the same
// reply with parsing of its own, on purpose: it is stricter about which machine it acts on.
namespace RemotePowerApiParser {

struct LoginInfo
{
    QString token;              // the access token; empty means none
    QString vmid;               // the user's machine at the service; may be empty
    bool baremetal = false;     // a bare-metal PC rather than a virtual machine
    QString mode = QStringLiteral("gaming");
    QString ip;                 // an address of the machine, when the reply names one
};

// Longest body accepted as a plain-text token.
constexpr int kMaxPlainTokenLength = 4096;

// A JSON object: the token comes only from its string "token" (at the root, else under "data"),
// and never one holding a line break or another control character, since it is sent as a raw
// header. Any other JSON: no token. Not JSON: the trimmed body is the token when it is one line
// of printable characters no longer than kMaxPlainTokenLength.
LoginInfo parseLoginResponse(const QByteArray& body);

// The machine id named by the object ("vmid", "vid", the lists "vmids"/"vids", or the first
// entry of "nodes_arr"/"nodes"); fills *ip, when given and still empty, with the first node's
// address or else the object's own.
QString extractVmidFromObject(const QJsonObject& object, QString* ip = nullptr);

// The first non-blank text of "ip", "ip_address", "address" and "hostname", trimmed.
QString extractIpFromObject(const QJsonObject& object);

// The power job's "result": a string read as a base-10 32-bit integer (-1 when it does not
// read), a whole 32-bit number as it is (any other number 0), anything else -1.
int resultCode(const QJsonValue& value);

// The message of a service reply: the first non-blank "msg", "message", "error" or "detail"
// (an object as compact JSON), else the whole trimmed body.
QString messageFromBody(const QByteArray& body);

}
