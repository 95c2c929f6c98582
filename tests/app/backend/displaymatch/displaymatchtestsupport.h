#pragma once

// Helpers shared by the display matching tests: fingerprints computed independently, the
// snapshot's key set, and the simulated host as a display-match target.

#include "backend/displaymatch/displaymatchtarget.h"
#include "backend/nvcomputer.h"
#include "testhostprocess.h"

#include <QCryptographicHash>
#include <QJsonObject>
#include <QStringList>
#include <QVariantMap>

inline QString sha256Hex(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// The nine keys of a local display snapshot, in QVariantMap's (sorted) order.
inline QStringList snapshotKeys()
{
    QStringList keys { "width", "height", "key", "name", "id", "topology", "qtToken", "backend", "nativeId" };
    keys.sort();
    return keys;
}

// A paired host record of the simulated host, as the host list would hold it.
inline NvComputer hostRecord(const TestHostProcess& host, const QString& uuid, const QString& name = "TESTHOST")
{
    NvComputer computer;
    computer.uuid = uuid;
    computer.name = name;
    computer.activeAddress = NvAddress(host.address(), host.httpPort());
    computer.activeHttpsPort = host.httpsPort();
    computer.serverCert = host.certificate();
    computer.state = NvComputer::CS_ONLINE;
    computer.pairState = NvComputer::PS_PAIRED;
    return computer;
}

// Replaces keys of the host's "displayMatching" object, keeping the others.
inline bool setDisplayMatching(TestHostProcess& host, const QJsonObject& patch)
{
    QJsonObject settings = host.config().value("displayMatching").toObject();
    for (auto it = patch.begin(); it != patch.end(); ++it) {
        settings[it.key()] = it.value();
    }
    return host.configure({ { "displayMatching", settings } });
}
