#pragma once

// Helpers shared by the display matching tests: fingerprints computed independently, the
// snapshot's key set, and the simulated host as a display-match target.

#include "backend/displaymatch/displaymatchtarget.h"
#include "backend/displaymatch/localdisplay.h"
#include "backend/nvcomputer.h"
#include "testhostprocess.h"

#include <QCryptographicHash>
#include <QJsonObject>
#include <QStringList>
#include <QVariantMap>
#include <QtTest>

inline QString sha256Hex(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// An output record; safeArea follows pixels, as it does once the native mode is known.
inline LocalDisplay::Output makeOutput(const QString& backend, const QString& name, const QString& nativeId, QRect bounds,
                                       QSize pixels, int refresh, const QString& id = QString())
{
    LocalDisplay::Output o;
    o.backend = backend;
    o.name = name;
    o.nativeId = nativeId;
    o.bounds = bounds;
    o.pixels = pixels;
    o.safeArea = pixels;
    o.refresh = refresh;
    o.id = id;
    return o;
}

inline QByteArray describeSize(QSize size)
{
    return QByteArray::number(size.width()) + "x" + QByteArray::number(size.height());
}

// Field by field, naming the first field that differs.
inline void compareOutputs(const QList<LocalDisplay::Output>& actual, const QList<LocalDisplay::Output>& expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); i++) {
        const LocalDisplay::Output& a = actual[i];
        const LocalDisplay::Output& e = expected[i];
        const QByteArray where = "output " + QByteArray::number(i) + ": ";
        QVERIFY2(a.id == e.id, where + "id " + a.id.toUtf8() + " expected " + e.id.toUtf8());
        QVERIFY2(a.name == e.name, where + "name " + a.name.toUtf8());
        QVERIFY2(a.backend == e.backend, where + "backend " + a.backend.toUtf8());
        QVERIFY2(a.nativeId == e.nativeId, where + "nativeId " + a.nativeId.toUtf8() + " expected " + e.nativeId.toUtf8());
        QVERIFY2(a.bounds == e.bounds, where + "bounds at " + QByteArray::number(a.bounds.x()) + "," +
                                           QByteArray::number(a.bounds.y()) + " " + describeSize(a.bounds.size()));
        QVERIFY2(a.pixels == e.pixels, where + "pixels " + describeSize(a.pixels));
        QVERIFY2(a.safeArea == e.safeArea, where + "safeArea " + describeSize(a.safeArea));
        QVERIFY2(a.refresh == e.refresh, where + "refresh " + QByteArray::number(a.refresh));
    }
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
